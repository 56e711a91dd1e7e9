#pragma once

// The records of a disk's write log (see blocklog.cpp): each a type byte, a
// 64-bit offset and a 32-bit length, little-endian, then that many bytes.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace powerloss {

struct Record
{
    char type; // 'W' write, 'F' flush, 'M' mark
    uint64_t offset;
    std::string bytes;
};

inline bool appendRecord(int fd, char type, uint64_t offset, const char *bytes, uint32_t length)
{
    char head[13];
    head[0] = type;
    for (int i = 0; i < 8; ++i)
        head[1 + i] = char((offset >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i)
        head[9 + i] = char((length >> (8 * i)) & 0xFF);
    std::string whole(head, sizeof head);
    whole.append(bytes ? bytes : "", length);
    // One write for the whole record: the log is opened to append.
    return ::write(fd, whole.data(), whole.size()) == ssize_t(whole.size());
}

// Every record of the log at `path`; false when it cannot be read whole.
inline bool readRecords(const char *path, std::vector<Record> &records)
{
    std::FILE *log = std::fopen(path, "rb");
    if (!log)
        return false;
    unsigned char head[13];
    bool whole = true;
    while (std::fread(head, 1, sizeof head, log) == sizeof head) {
        Record record{char(head[0]), 0, {}};
        uint32_t length = 0;
        for (int i = 0; i < 8; ++i)
            record.offset |= uint64_t(head[1 + i]) << (8 * i);
        for (int i = 0; i < 4; ++i)
            length |= uint32_t(head[9 + i]) << (8 * i);
        record.bytes.resize(length);
        if (length && std::fread(record.bytes.data(), 1, length, log) != length) {
            whole = false;
            break;
        }
        records.push_back(std::move(record));
    }
    std::fclose(log);
    return whole;
}

} // namespace powerloss
