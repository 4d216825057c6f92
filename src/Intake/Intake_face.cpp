#include "Intake/CommandTable.h"

#include <Calyx/Face.h>

namespace intake {
namespace {

void OnFaceCount(Context& context, const Orvex::QueryFaceCountMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetQueryFaceData(msg.m_sequence, {msg.nCount, msg.nQuerySession});
    PlainAck(context, msg);
}

void OnFaceAlarmCount(Context& context, const Orvex::QueryIvsfAlarmCountMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetQueryIvsfAlarmData(msg.m_sequence, {msg.nCount, msg.nQuerySession});
    PlainAck(context, msg);
}

// The block of a failed answer is stored too: it displaces that of the query before.

void OnFaceData(Context& context, const Orvex::QueryFaceDataMsg& msg)
{
    context.store.SetFaceData(msg.m_sequence, msg.Bytes(), msg.strPicServerIp);
    PlainAck(context, msg);
}

void OnFaceAlarmData(Context& context, const Orvex::QueryIvsfAlarmDataMsg& msg)
{
    context.store.SetIvsfAlarmData(msg.m_sequence, msg.Bytes());
    PlainAck(context, msg);
}

void OnFaceAlarmPicture(Context& context, const Orvex::GetIvsfAlarmPicMsg& msg)
{
    context.store.SetIvsfAlarmPicData(msg.m_sequence, msg.Bytes());
    PlainAck(context, msg);
}

void OnExtractedFace(Context& context, const Orvex::ExtractFacePicMsg& msg)
{
    context.store.SetExtractFacePicData(msg.m_sequence, msg.Bytes());
    PlainAck(context, msg);
}

} // namespace

void AddFaceCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_OPERATE_FACE_LIB, ORVEX_CMD_STOP_FACE_QUERY, ORVEX_CMD_STOP_IVSFALARM_QUERY,
               ORVEX_CMD_RECONGNITION_ATTENDANCE},
              PlainAck);
    table.Add({ORVEX_CMD_EXTRACT_FACEPIC}, OnExtractedFace);
    table.Add({ORVEX_CMD_QUERY_FACE_COUNT}, OnFaceCount);
    table.Add({ORVEX_CMD_QUERY_FACE_DATA}, OnFaceData);
    table.Add({ORVEX_CMD_QUERY_IVSFALARM_COUNT}, OnFaceAlarmCount);
    table.Add({ORVEX_CMD_QUERY_IVSFALARM_DATA}, OnFaceAlarmData);
    table.Add({ORVEX_CMD_GET_IVSFALARM_PIC}, OnFaceAlarmPicture);
}

} // namespace intake
