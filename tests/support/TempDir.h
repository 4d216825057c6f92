#pragma once

#include <filesystem>
#include <string>

/// A folder of the test's own, removed with its content at the end.
class TempDir
{
public:
    TempDir();
    ~TempDir();

    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path(const std::string& strName) const { return m_path / strName; }

private:
    std::filesystem::path m_path;
};

/// The file's bytes; empty when there is no such file.
std::string ReadFile(const std::string& strPath);
void WriteFile(const std::string& strPath, const std::string& bytes);

/// What a shell command prints; the test fails when the command does.
std::string RunTool(const std::string& strCommand);
