#include "Instance/PDLLOrvex.h"

#include "Common/Json.h"
#include "DataMgr/SharedVideos.h"

#include <Calyx/General.h>

namespace {

constexpr int kPictureFile = 1;
constexpr int kVideoFile = 2;

Json::Value DescriptionOf(const Save_File_Info& file)
{
    Json::Value description;
    description["CaseCode"] = TextOf(file.szCaseCode);
    description["CaseName"] = TextOf(file.szCaseName);
    description["StartData"] = TextOf(file.szStartData);
    description["EndData"] = TextOf(file.szEndData);
    description["CaseAddr"] = TextOf(file.szCaseAddr);
    description["CaseMemo"] = TextOf(file.szCaseMemo);
    description["FilePath"] = TextOf(file.szFilePath);
    description["FileMemo"] = TextOf(file.szFileMemo);
    description["GpsX"] = TextOf(file.szGpsX);
    description["GpsY"] = TextOf(file.szGpsY);
    description["FileType"] = file.nFileType;
    if (file.nFileType == kPictureFile) {
        description["ImageType"] = TextOf(file.szImageType);
        description["ImageWidth"] = file.nImageWidth;
        description["ImageHeigth"] = file.nImageHeigth;
    } else if (file.nFileType == kVideoFile) {
        description["VideoFlowType"] = TextOf(file.szVideoFlowType);
        description["VideoEncode"] = TextOf(file.szVideoEncode);
    }
    return description;
}

} // namespace

int CPDLLOrvex::SaveRemoteFile(const Save_File_Info& file, int nTimeout)
{
    // The upload goes its own way, and ends at the remote-file callback.
    m_pSDKGeneral->UploadRemoteFile(TextOf(file.szFilePath).c_str(), TextOf(file.szLocalPath).c_str());

    const std::string text = json::WriteCompact(DescriptionOf(file)) + '\n';
    return Await(m_pSDKGeneral->SaveUploadFileInfo(text.c_str(), static_cast<int>(text.size())), nTimeout);
}

int CPDLLOrvex::ShareVideo(const ShareVideoInfo* pVideoInfo, int nVideoCount, const int* pUserId,
                           int nUserCount, const char* szMsg, int nTimeout)
{
    const auto videos = ConvertSharedVideos<Orvex::tagShareVideoInfo>(pVideoInfo, nVideoCount);
    return Await(m_pSDKGeneral->ShareVideo(videos.data(), nVideoCount, pUserId, nUserCount, szMsg), nTimeout);
}
