#pragma once

#include "fixture/SdkTest.h"

#include <Calyx/UserFile.h>

#include <cstdlib>

/// The site keeps the files for the life of the process, so each test logs in as a user of its own.
class UserFileTest : public SdkTest
{
protected:
    UserFileTest() { LogInAs(*this, m_strUser); }

    static std::string NewUser()
    {
        static int nUsers = 0;
        return "user" + std::to_string(++nUsers);
    }

    static void LogInAs(Sdk& sdk, const std::string& strUser)
    {
        Login_Info_t login = DemoLogin();
        CopyText(login.szUsername, strUser);
        setenv("ORVEX_SIM_USER", strUser.c_str(), 1);
        EXPECT_EQ(ORVEX_Login(sdk.h, &login, kPatience), 0);
    }

    /// Changes the answers to the next nFetches fetches.
    void EditNextFetch(std::function<void(Orvex::GetOwnerFileMsg&)> edit, int nFetches = 1)
    {
        platform->Script("GetOwnerFile", sim::AnswerWith<Orvex::GetOwnerFileMsg>(std::move(edit)), nFetches);
    }

    void NextFetchGives(const char* szText, int nResult = 0, int nFetches = 1)
    {
        EditNextFetch(
            [=](Orvex::GetOwnerFileMsg& answer) {
                answer.m_retVal = nResult;
                answer.pContent = szText;
                answer.nLength = static_cast<int>(tevo::ViewOf(szText).size() + 1);
            },
            nFetches);
    }

    const std::string m_strUser = NewUser();
};
