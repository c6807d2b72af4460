// Test helpers that only POSIX systems have: permission bits and a file-size
// limit.
#pragma once

#include <string>

namespace testing_support {

unsigned FileMode(const std::string& path); // permission bits only

// While it exists, writing a file beyond `bytes` fails as on a full disk:
// the process's file-size limit is lowered, and the signal that the limit
// raises is ignored so that the write reports the failure instead.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_savedLimit;
    void (*m_savedHandler)(int);
};

} // namespace testing_support
