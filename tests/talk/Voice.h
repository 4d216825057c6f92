#pragma once

#include "fixture/SdkTest.h"

#include <Calyx/SimEcho.h>

/// Stands in for a media callback. Each item holds the handle, the sequence, the media type, the node and the
/// data.
class Ear : public Inbox<Args>
{
public:
    static int32_t Hear(int32_t nPDLLHandle, int32_t nSeq, int32_t nMediaType, const char* szNodeId, int32_t,
                        char* szData, int32_t nDataLen, void* pUser)
    {
        auto& ear = *static_cast<Ear*>(pUser);
        if (ear.onBlock)
            ear.onBlock(nSeq);
        ear.Push({nPDLLHandle, nSeq, nMediaType, szNodeId, std::string(szData, nDataLen)});
        return 0;
    }

    /// Runs inside the callback, before the block is noted.
    std::function<void(int nSeq)> onBlock;
};

/// An audio send function with its user parameter.
struct Microphone
{
    Microphone() = default;
    Microphone(const void* pSend, const AudioUserParam_t* pParam)
        : pFun(const_cast<void*>(pSend)), pUser(const_cast<AudioUserParam_t*>(pParam))
    {}

    static Microphone OfTalks(int32_t h)
    {
        const void* pFun = nullptr;
        const AudioUserParam_t* pUser = nullptr;
        EXPECT_EQ(ORVEX_GetSdkAudioCallbackInfo(h, pFun, pUser), 0);
        return {pFun, pUser};
    }

    static Microphone OfCalls(int32_t h)
    {
        Microphone microphone;
        EXPECT_EQ(ORVEX_GetAudioSendFunCallBack(h, &microphone.pFun, &microphone.pUser), 0);
        return microphone;
    }

    void Say(std::string audio) const
    {
        reinterpret_cast<Orvex::fAudioDataCallback>(pFun)(audio.data(), static_cast<int>(audio.size()),
                                                          pUser);
    }

    void* pFun = nullptr;
    AudioUserParam_t* pUser = nullptr;
};
