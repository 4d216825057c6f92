/*
 * Keeps a file from being written as a stream while anything else writes to it. Files are known by
 * device and inode, so two paths to one file count as the same. The Lock parameter makes callers
 * hold the lock across a claim and the steps around it.
 */
#include <tevo/FileClaims.h>
#include <tevo/Immortal.h>

namespace tevo {

std::optional<FileIdentity> FileIdentity::Of(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<FileIdentity> FileIdentity::OfDescriptor(int nFile)
{
    struct stat status = {};
    return fstat(nFile, &status) == 0 ? Of(status) : std::nullopt;
}

std::optional<FileIdentity> FileIdentity::OfPath(const std::string& strPath)
{
    struct stat status = {};
    return !strPath.empty() && stat(strPath.c_str(), &status) == 0 ? Of(status) : std::nullopt;
}

FileClaims& FileClaims::OfProcess()
{
    return Immortal<FileClaims>();
}

bool FileClaims::Claim(const Lock&, const FileIdentity& file, FileUse use)
{
    Writers& writers = m_files[file];
    // A stream needs the file to itself, the report file included, while appenders share it with
    // one another. The report path is resolved at each claim, since the file there may have
    // appeared or changed.
    const bool bFree = use == FileUse::Stream ? !writers.bStream && writers.nAppenders == 0 &&
                                                    !(FileIdentity::OfPath(m_strReportPath) == file)
                                              : !writers.bStream;
    if (bFree && use == FileUse::Stream)
        writers.bStream = true;
    else if (bFree)
        ++writers.nAppenders;
    // The lookup above made an entry even for a refused claim, such as a stream on the report
    // file; an unused one goes.
    if (!writers.bStream && writers.nAppenders == 0)
        m_files.erase(file);
    return bFree;
}

void FileClaims::Release(const Lock&, const FileIdentity& file, FileUse use)
{
    const auto found = m_files.find(file);
    if (found == m_files.end())
        return;
    Writers& writers = found->second;
    if (use == FileUse::Stream)
        writers.bStream = false;
    else if (writers.nAppenders > 0)
        --writers.nAppenders;
    if (!writers.bStream && writers.nAppenders == 0)
        m_files.erase(found);
}

bool FileClaims::SetReportPath(const Lock&, const std::string& strPath)
{
    // A path with no regular file yet is accepted. On refusal the previous path stays.
    if (const std::optional<FileIdentity> file = FileIdentity::OfPath(strPath)) {
        const auto found = m_files.find(*file);
        if (found != m_files.end() && found->second.bStream)
            return false;
    }
    m_strReportPath = strPath;
    return true;
}

} // namespace tevo
