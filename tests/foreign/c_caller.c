/* A caller in C. It cannot include the header, which takes references, so it declares what it calls itself:
   a pointer for each reference, a 32-bit integer for each enumeration, and the records field by field. */

#include <stdint.h>
#include <stdio.h>
#include <string.h>

typedef struct
{
    char szIp[48];
    uint32_t nPort;
    char szUsername[64];
    char szPassword[64];
    int32_t nProtocol;
    uint32_t iType;
    char szCheckBit[48];
    char szIMEINo[48];
    char szPhonetype[48];
    char platformFlag[64];
} Login_Info_t;
_Static_assert(sizeof(Login_Info_t) == 396, "the header's size of the record");

int32_t ORVEX_Create(int32_t nType, int32_t* pPDLLHandle);
int32_t ORVEX_Login(int32_t nPDLLHandle, Login_Info_t* pLoginInfo, int32_t nTimeout);
/* The header's `const int32_t& nGroupLen` is an output all the same, so it is no constant here. */
int32_t ORVEX_LoadDGroupInfo(int32_t nPDLLHandle, int32_t* pGroupLen, int32_t nTimeout);
int32_t ORVEX_Logout(int32_t nPDLLHandle, int32_t nTimeout);
int32_t ORVEX_Destroy(int32_t nPDLLHandle);

enum
{
    kServer = 1,
    kProtocolII = 2,
    kTimeoutMs = 10000,
};

static int Failed(const char* szStep, int32_t nResult)
{
    if (nResult != 0)
        fprintf(stderr, "%s failed with %d\n", szStep, (int)nResult);
    return nResult != 0;
}

int main(void)
{
    int32_t sdk = -1;
    if (Failed("ORVEX_Create", ORVEX_Create(kServer, &sdk)))
        return 1;
    if (sdk <= 0) {
        fprintf(stderr, "ORVEX_Create gave the handle %d\n", (int)sdk);
        return 1;
    }

    Login_Info_t login;
    memset(&login, 0, sizeof login);
    strcpy(login.szIp, "127.0.0.1");
    login.nPort = 9000;
    strcpy(login.szUsername, "demo");
    strcpy(login.szPassword, "demo");
    login.nProtocol = kProtocolII;
    int32_t nGroupLen = 0;
    if (Failed("ORVEX_Login", ORVEX_Login(sdk, &login, kTimeoutMs)) ||
        Failed("ORVEX_LoadDGroupInfo", ORVEX_LoadDGroupInfo(sdk, &nGroupLen, kTimeoutMs)))
        return 1;
    if (nGroupLen <= 0) {
        fprintf(stderr, "ORVEX_LoadDGroupInfo gave the length %d\n", (int)nGroupLen);
        return 1;
    }

    return Failed("ORVEX_Logout", ORVEX_Logout(sdk, kTimeoutMs)) ||
           Failed("ORVEX_Destroy", ORVEX_Destroy(sdk));
}
