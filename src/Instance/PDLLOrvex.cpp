#include "Instance/PDLLOrvex.h"

#include "Common/ResultOf.h"
#include "Common/Text.h"
#include "DataMgr/GroupData.h"

#include <Calyx/Alarm.h>
#include <Calyx/AlarmBusiness.h>
#include <Calyx/Bay.h>
#include <Calyx/Call.h>
#include <Calyx/ExtraM.h>
#include <Calyx/General.h>
#include <Calyx/Intelligent.h>
#include <Calyx/Pec.h>
#include <Calyx/Playback.h>
#include <Calyx/Prison.h>
#include <Calyx/Ptz.h>
#include <Calyx/Real.h>
#include <Calyx/Talk.h>
#include <Calyx/TvWall.h>
#include <Fluvia/Fluvia.h>

#include <initializer_list>

tevo::DAtomic CPDLLOrvex::m_seqGenerator{0};

CPDLLOrvex::CPDLLOrvex() : m_nPDLLHandle(++m_seqGenerator)
{
    FX_Init();
}

CPDLLOrvex::~CPDLLOrvex()
{
    UnInit();
    FX_Cleanup();
}

int CPDLLOrvex::Init(Orvex::ORVEX_CreateParam_t* pParam)
{
    if (m_pSDKEntity)
        return ORVEX_CORE_ERROR_INIT_FAIL;
    m_pSDKEntity = Orvex::ORVEXFactory::CreateSDKEntity(pParam, Orvex::SDK_ENTITY_DEFAULT);
    if (!m_pSDKEntity)
        return ORVEX_CORE_ERROR_INIT_FAIL;
    m_pSDKEntity->Init();
    if (!FetchModules())
        return ORVEX_CORE_ERROR_INIT_FAIL;

    m_pGroupData = std::make_unique<CGroupData>();
    m_pMessageQueue = tevo::MakeRef<CPDLLMessageQueue>(m_nPDLLHandle, static_cast<IStoreOwner&>(*this));
    m_pTVMatrixTask = tevo::MakeRef<PDllTvWallTask>();
    m_intake.emplace(intake::Context{*m_pMessageQueue, *m_pGroupData, *this, *m_pTVMatrixTask});
    if (m_pMessageQueue->Start() != 0)
        return ORVEX_CORE_ERROR_INIT_FAIL;

    // Last: from here on the platform's threads may be anywhere in the stores.
    for (Orvex::IORVEXFuncBase* pModule : m_vecModules)
        pModule->AddCallbackInfo(ORVEXCallback, this);
    return ORVEX_RET_SUCCESS;
}

bool CPDLLOrvex::FetchModules()
{
    using namespace Orvex;
    const auto fetch = [this](auto*& pMember, orvex_func_mdl_e id) {
        pMember = static_cast<std::remove_reference_t<decltype(pMember)>>(m_pSDKEntity->GetFuncMdl(id));
        if (pMember)
            m_vecModules.push_back(pMember);
        return pMember != nullptr;
    };
    return fetch(m_pSDKGeneral, ORVEX_FUNC_GENERAL) && fetch(m_pSDKReal, ORVEX_FUNC_REAL) &&
           fetch(m_pSDKPrison, ORVEX_FUNC_PRISON) && fetch(m_pSDKTalk, ORVEX_FUNC_TALK) &&
           fetch(m_pSDKPlayback, ORVEX_FUNC_PLAYBACK) && fetch(m_pSDKPtz, ORVEX_FUNC_PTZ) &&
           fetch(m_pSDKAlarm, ORVEX_FUNC_ALARM) && fetch(m_pSDKTvWall, ORVEX_FUNC_TVWALL) &&
           fetch(m_pSDKBay, ORVEX_FUNC_BAY) && fetch(m_pSDKExtraM, ORVEX_FUNC_EXTRA_M) &&
           fetch(m_pCall, ORVEX_FUNC_CALL) && fetch(m_pSDKAlarmBussiness, ORVEX_FUNC_ALARM_BUSINESS) &&
           fetch(m_pPEC, ORVEX_FUNC_PEC) && fetch(m_pSDKIntelligent, ORVEX_FUNC_INTELLIGENT);
}

// The waits that other locks keep in line, such as the tree load's turn and the runners' previous runs,
// follow: whoever holds the lock or runs stops waiting, and whoever comes next finds its wait ended too.
void CPDLLOrvex::CancelWaits()
{
    m_waits.Cancel();
    if (m_pMessageQueue) {
        m_pMessageQueue->CancelAll();
        m_pMessageQueue->StopProbes(); // and the waits for the FTP servers they would choose
    }
}

// Also undoes an Init() that failed half-way. Each step ends threads that use what the later steps take away.
void CPDLLOrvex::UnInit()
{
    if (!m_pSDKEntity)
        return;

    // Their waits have ended, and their callbacks may still call in; the handle is gone by now.
    CancelWaits();
    m_dLoginRunner.Stop();
    m_dRunner.Stop();

    // In the order that the platform client has always been given, which puts Talk after Pec.
    for (Orvex::IORVEXFuncBase* pModule : std::initializer_list<Orvex::IORVEXFuncBase*>{
             m_pSDKGeneral, m_pSDKReal, m_pSDKPrison, m_pSDKPlayback, m_pSDKPtz, m_pSDKAlarm, m_pSDKTvWall,
             m_pSDKBay, m_pSDKExtraM, m_pCall, m_pSDKAlarmBussiness, m_pPEC, m_pSDKTalk, m_pSDKIntelligent}) {
        if (pModule)
            pModule->DelCallbackInfo(ORVEXCallback, this);
    }

    ClearRealStream();
    ClearRecordStream();

    if (m_pMessageQueue)
        m_pMessageQueue->Shutdown();
    TEVO_LOG_INFO("UnInit After m_pMessageQueue->Stop()");

    m_pSDKEntity->UnInit();
    Orvex::ORVEXFactory::ReleaseSDKEntity(std::exchange(m_pSDKEntity, nullptr), Orvex::SDK_ENTITY_DEFAULT);

    if (m_pMessageQueue)
        m_pMessageQueue->BreakPcs();
    FX_Cleanup();
    ClearRecInfo();
}

int CPDLLOrvex::ORVEXCallback(int, Orvex::ORVEXCBMessage* pMsg, void* pUserParam)
{
    if (!pUserParam) {
        TEVO_LOG_ERROR("CPDLLOrvex::ORVEXCallback(...) pUserParam == NULL");
        return -1;
    }
    if (!pMsg)
        return -1;
    TEVO_LOG_DEBUG("CPDLLOrvex::ORVEXCallback(...) m_cmd[%d] m_sequence[%d]", pMsg->m_cmd, pMsg->m_sequence);
    return ResultOf("the intake",
                    [&] { return intake::Dispatch(*static_cast<CPDLLOrvex*>(pUserParam)->m_intake, *pMsg); });
}

int CPDLLOrvex::SetORVEXParam(const ORVEXParam_t& param)
{
    Orvex::ORVEX_Param_t converted{};
    CopyText(converted.szUserIdFlag, param.szUserIdFlag);
    return m_pSDKEntity->SetORVEXParam(&converted);
}

int CPDLLOrvex::WriteORVEXLog(const char* szText, int nType)
{
    if (nType == ORVEX_LOG_INFO)
        TEVO_LOG_INFO("%s", szText);
    else if (nType == ORVEX_LOG_DEBUG)
        TEVO_LOG_DEBUG("%s", szText);
    else if (nType == ORVEX_LOG_ERROR)
        TEVO_LOG_ERROR("%s", szText);
    return ORVEX_RET_SUCCESS;
}
