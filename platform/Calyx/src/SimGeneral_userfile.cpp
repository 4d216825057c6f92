/*
 * Saves and returns small files for the logged-in user. They are held in memory under the pair of
 * user and file name, so two users can use the same name without meeting. Saving again replaces
 * the whole text, and everything is gone when the process ends.
 */
#include "SimGeneral.h"

#include <Calyx/UserFile.h>
#include <tevo/Immortal.h>

namespace Orvex::sim {
namespace {

/// The files outlive the entity that saved them, as they would on a server: one set serves the whole process.
class UserFiles
{
public:
    /// Empty for a file that was never saved.
    std::string Read(const std::string& strUser, const std::string& strName)
    {
        const std::lock_guard lock(m_mutex);
        // Looking up an unknown file adds an empty entry for it. The text is returned as a copy,
        // made while the lock is still held.
        return m_files[{strUser, strName}];
    }

    void Write(const std::string& strUser, const std::string& strName, const std::string& strText)
    {
        const std::lock_guard lock(m_mutex);
        m_files[{strUser, strName}] = strText;
    }

private:
    // Guards m_files, which entities of different platforms can reach at the same time.
    std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, std::string> m_files;
};

} // namespace

// The file is looked up under the logged-in user, so User() must have a value here; nOwner is only
// recorded.
int SimGeneral::GetOwnerFile(const char* szName, int nOwner)
{
    using Answer = Owning<GetOwnerFileMsg>;
    return Send<Answer>({"GetOwnerFile", ORVEX_CMD_GET_OWNERFILE, {szName, nOwner}}, [&](Answer& answer) {
        answer.storage = tevo::Immortal<UserFiles>().Read(*m_platform.User(), szName);
        tevo::CopyText(answer.szFileName, szName);
        // Points into the answer's own storage, so it must be set after storage is filled and is
        // valid only while the answer lives unchanged.
        answer.pContent = answer.storage.c_str();
        // The length includes the terminating zero: "abc" gives 4, and a file that was never saved
        // gives 1.
        answer.nLength = static_cast<int>(answer.storage.size() + 1);
    });
}

int SimGeneral::SaveOwnerFile(const char* szName, const char* pContent, int nLength, int nOption1,
                              unsigned int nOption2, unsigned int nOption3, char* szOption4, int nOption5,
                              int nOption6)
{
    // Takes exactly nLength bytes, so zeros inside the content are kept and no terminator is
    // needed.
    const std::string strText(pContent, static_cast<size_t>(nLength));
    const Args args{szName, strText, nLength, nOption1, nOption2, nOption3, szOption4, nOption5, nOption6};
    return Send<ORVEXCBMessage>({"SaveOwnerFile", ORVEX_CMD_SAVE_OWNERFILE, args}, [&](ORVEXCBMessage&) {
        tevo::Immortal<UserFiles>().Write(*m_platform.User(), szName, strText);
    });
}

} // namespace Orvex::sim
