// The states a disk may be in after a power cut, rebuilt from the disk's
// image before a run and the log of what reached it during the run (see
// blocklog.cpp). A flush makes every write that reached the disk before it
// durable; the writes after the last flush are each durable or not, in any
// combination.
//
//   replay plan LOG
//       prints one line per flush: "flush K WRITES AFTER", the writes between
//       it and the next one, and "after-exit" when it is the last flush before
//       the mark "exit" or later, so that the program's promise holds there;
//       first the line "flush 0" for the disk as it was
//   replay build BASE LOG OUT K [SEED]
//       writes to OUT the disk as it is when the power is cut right after
//       flush K; with SEED, also a random half (by SEED) of the writes
//       between flush K and the next, in their order
#include "logrecord.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using powerloss::Record;

namespace {

// The index of each flush's record; flush 0 is before the first record.
std::vector<size_t> flushes(const std::vector<Record> &records)
{
    std::vector<size_t> at{0};
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].type == 'F')
            at.push_back(i + 1);
    }
    return at;
}

int plan(const std::vector<Record> &records)
{
    const std::vector<size_t> at = flushes(records);
    size_t exit = records.size();
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].type == 'M' && records[i].bytes.rfind("exit", 0) == 0)
            exit = i;
    }
    for (size_t k = 0; k < at.size(); ++k) {
        const size_t next = k + 1 < at.size() ? at[k + 1] : records.size();
        size_t writes = 0;
        for (size_t i = at[k]; i < next; ++i)
            writes += records[i].type == 'W';
        // The last flush before the program ended, or any after it.
        const bool afterExit = exit < records.size() && (next > exit || at[k] > exit);
        std::printf("flush %zu %zu%s\n", k, writes, afterExit ? " after-exit" : "");
    }
    return 0;
}

bool apply(int image, const Record &record)
{
    return pwrite(image, record.bytes.data(), record.bytes.size(), off_t(record.offset))
        == ssize_t(record.bytes.size());
}

int build(const char *base, const std::vector<Record> &records, const char *out, size_t k, const char *seed)
{
    const std::vector<size_t> at = flushes(records);
    if (k >= at.size()) {
        std::fprintf(stderr, "replay: there is no flush %zu\n", k);
        return 2;
    }
    const int from = open(base, O_RDONLY | O_CLOEXEC);
    const int image = open(out, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    struct stat status = {};
    if (from < 0 || image < 0 || fstat(from, &status) != 0) {
        std::perror("replay");
        return 1;
    }
    // Only the parts of the image that hold data: a file system made for a
    // test is mostly holes, which stay holes in the copy.
    if (ftruncate(image, status.st_size) != 0) {
        std::perror("replay: sizing the image");
        return 1;
    }
    for (off_t data = lseek(from, 0, SEEK_DATA); data >= 0 && data < status.st_size;
         data = lseek(from, data, SEEK_DATA)) {
        const off_t hole = lseek(from, data, SEEK_HOLE);
        for (off_t offset = data; offset < hole;) {
            off_t reading = offset;
            off_t writing = offset;
            const ssize_t got = copy_file_range(from, &reading, image, &writing, size_t(hole - offset), 0);
            if (got <= 0) {
                std::perror("replay: copying the image");
                return 1;
            }
            offset += got;
        }
        data = hole;
    }
    for (size_t i = 0; i < at[k]; ++i) {
        if (records[i].type == 'W' && !apply(image, records[i]))
            return 1;
    }
    if (seed) {
        std::mt19937_64 random(std::strtoull(seed, nullptr, 10));
        const size_t next = k + 1 < at.size() ? at[k + 1] : records.size();
        for (size_t i = at[k]; i < next; ++i) {
            if (records[i].type == 'W' && (random() & 1) && !apply(image, records[i]))
                return 1;
        }
    }
    return close(image) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<Record> records;
    if (argc >= 3 && std::strcmp(argv[1], "plan") == 0) {
        if (!powerloss::readRecords(argv[2], records))
            return 1;
        return plan(records);
    }
    if ((argc == 6 || argc == 7) && std::strcmp(argv[1], "build") == 0) {
        if (!powerloss::readRecords(argv[3], records))
            return 1;
        return build(argv[2], records, argv[4], std::strtoull(argv[5], nullptr, 10), argc == 7 ? argv[6] : nullptr);
    }
    std::fprintf(stderr, "usage: %s plan LOG | build BASE LOG OUT K [SEED]\n", argv[0]);
    return 2;
}
