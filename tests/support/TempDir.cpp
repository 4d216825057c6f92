/*
 * Gives tests a scratch folder, whole-file reading and writing, and the output of shell commands.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

TempDir::TempDir()
{
    std::string pattern = std::filesystem::temp_directory_path() / "orvex-test-XXXXXX";
    // mkdtemp() replaces the six X in place, so the folder's real name is in pattern only
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // With an error code, remove_all() reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string ReadFile(const std::string& strPath)
{
    std::ostringstream bytes;
    bytes << std::ifstream(strPath, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& strPath, const std::string& bytes)
{
    std::ofstream(strPath, std::ios::binary) << bytes;
}

std::string RunTool(const std::string& strCommand)
{
    FILE* pPipe = popen(strCommand.c_str(), "r");
    if (!pPipe)
        throw std::runtime_error("cannot run " + strCommand);
    std::string output;
    char block[4096];
    while (const size_t nRead = std::fread(block, 1, sizeof block, pPipe))
        output.append(block, nRead);
    // The output is read to its end first, so that a failure can show it.
    EXPECT_EQ(pclose(pPipe), 0) << strCommand << "\n" << output;
    return output;
}
