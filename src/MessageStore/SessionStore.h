#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/session.h>

/// What the answers of the login session leave behind.
class SessionStore
{
public:
    struct Challenge
    {
        std::string strRealm;
        std::string strNonce;

        friend size_t HeldBeyond(const Challenge& challenge)
        {
            return HeldBeyond(challenge.strRealm) + HeldBeyond(challenge.strNonce);
        }
    };

    /// 0 means that nobody is logged in.
    void SetUserID(uint32_t nUserId) { m_nUserId.Set(nUserId); }
    /// 0, or 1018 with nUserId untouched.
    int GetUserID(uint32_t& nUserId) const;

    void SetUserLevel(uint32_t nUserLevel) { m_nUserLevel.Set(nUserLevel); }
    uint32_t GetUserLevel() const { return m_nUserLevel.Get(); }

    void SetUserInfoFromZeph(const ORVEX_UserInfo_t& info) { m_struUserInfo.Set(info); }
    ORVEX_UserInfo_t GetUserInfoFromZeph() const { return m_struUserInfo.Get(); }

    void SetChallenge(int nSeq, Challenge challenge) { m_mapChallenge.Put(nSeq, std::move(challenge)); }
    Challenge TakeChallenge(int nSeq) { return m_mapChallenge.Take(nSeq).value_or(Challenge()); }

    void SetUserOrgInfo(int nSeq, std::string_view text) { m_userOrgInfos.Put(nSeq, std::string(text)); }
    /// Hands the text that came with this answer to the calling thread, and gives its length.
    int TakeUserOrgInfoLength(int nSeq);
    /// The text that was last handed to the calling thread; it stays. None when none was.
    std::optional<std::string> GetUserOrgInfo();
    void ForgetUserOrgInfo() { m_handedUserOrgInfos.Take(); }

    void AddPlatformCurTime(int nSeq, int64_t stCurTime) { m_mapPlatformCurTime.Put(nSeq, stCurTime); }
    /// 0 when the answer carried no time.
    int64_t TakePlatformCurTime(int nSeq) { return m_mapPlatformCurTime.Take(nSeq).value_or(0); }

private:
    CurrentValue<uint32_t> m_nUserId;
    CurrentValue<uint32_t> m_nUserLevel{UINT32_MAX};
    CurrentValue<ORVEX_UserInfo_t> m_struUserInfo;
    AnswerStore<Challenge> m_mapChallenge;
    AnswerStore<std::string> m_userOrgInfos;
    PerThread<std::string> m_handedUserOrgInfos;
    AnswerStore<int64_t> m_mapPlatformCurTime;
};
