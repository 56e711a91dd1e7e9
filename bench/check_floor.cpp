// The floor of quorvane-code --check --batch: a plain program that does the
// least the check must do with a product list, with the same promises about
// its bytes. It reads the file in 1 MiB blocks, checks that it is UTF-8
// (shortest forms, no surrogates, nothing past U+10FFFF, a character cut by
// a block's end carried into the next), and splits it as RFC 4180 does:
// quoted fields with commas, line breaks and doubled quotes, CR LF, LF or CR
// line ends, and a quote in an unquoted field or text after a closing quote
// refused. Exits 0 with the records and fields counted on standard output,
// or 1 naming what was wrong.
//   check_floor FILE
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// How many bytes at the start of [at, end) are whole UTF-8; *cut says
// whether what follows is a character the block's end cut short.
size_t validUtf8(const unsigned char *at, const unsigned char *end, bool *cut)
{
    const unsigned char *start = at;
    *cut = false;
    while (at < end) {
        while (end - at >= 8) {
            unsigned long long word;
            std::memcpy(&word, at, 8);
            if (word & 0x8080808080808080ULL)
                break;
            at += 8;
        }
        if (at == end)
            break;
        const unsigned lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int length;
        unsigned minimum;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
        } else {
            break;
        }
        if (end - at < length) {
            *cut = true;
            for (const unsigned char *next = at + 1; next < end; ++next)
                *cut = *cut && (*next & 0xC0) == 0x80;
            break;
        }
        unsigned point = lead & (0xFFu >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            valid = valid && (at[k] & 0xC0) == 0x80;
            point = point << 6 | (at[k] & 0x3Fu);
        }
        if (!valid || point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            break;
        at += length;
    }
    return size_t(at - start);
}

enum class State { lineStart, fieldStart, plain, quoted, quoteInQuoted, afterCr };

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const int file = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        std::perror(argv[1]);
        return 1;
    }
    bool plainEnd[256] = {};
    plainEnd[','] = plainEnd['\r'] = plainEnd['\n'] = plainEnd['"'] = true;
    constexpr size_t block = 1 << 20;
    std::vector<unsigned char> buffer(block + 4);
    size_t carried = 0;
    unsigned long long records = 0;
    unsigned long long fields = 0;
    State state = State::lineStart;
    bool first = true;
    for (;;) {
        const ssize_t got = ::read(file, buffer.data() + carried, block);
        if (got < 0) {
            std::perror(argv[1]);
            return 1;
        }
        const size_t size = carried + size_t(got);
        const unsigned char *at = buffer.data();
        const unsigned char *end = at + size;
        if (first && size >= 3 && std::memcmp(at, "\xEF\xBB\xBF", 3) == 0)
            at += 3;
        first = false;
        bool cut = false;
        const size_t whole = validUtf8(at, end, &cut);
        if (at + whole != end && !(cut && got > 0)) {
            std::fputs("not UTF-8\n", stderr);
            return 1;
        }
        const unsigned char *valid = at + whole;
        while (at < valid) {
            switch (state) {
            case State::afterCr:
                if (*at == '\n')
                    ++at;
                state = State::lineStart;
                break;
            case State::lineStart:
                if (*at == '\r' || *at == '\n') {
                    state = *at == '\r' ? State::afterCr : State::lineStart;
                    ++at;
                    break;
                }
                ++records;
                state = State::fieldStart;
                break;
            case State::fieldStart:
                ++fields;
                if (*at == '"') {
                    ++at;
                    state = State::quoted;
                } else {
                    state = State::plain;
                }
                break;
            case State::plain:
                while (at < valid && !plainEnd[*at])
                    ++at;
                if (at == valid)
                    break;
                if (*at == '"') {
                    std::fputs("a quote in an unquoted field\n", stderr);
                    return 1;
                }
                state = *at == ',' ? State::fieldStart : *at == '\r' ? State::afterCr : State::lineStart;
                ++at;
                break;
            case State::quoted: {
                const void *quote = std::memchr(at, '"', size_t(valid - at));
                at = quote ? static_cast<const unsigned char *>(quote) + 1 : valid;
                if (quote)
                    state = State::quoteInQuoted;
                break;
            }
            case State::quoteInQuoted:
                if (*at == '"') {
                    state = State::quoted;
                } else if (*at == ',') {
                    state = State::fieldStart;
                } else if (*at == '\r' || *at == '\n') {
                    state = *at == '\r' ? State::afterCr : State::lineStart;
                } else {
                    std::fputs("text after a closing quote\n", stderr);
                    return 1;
                }
                ++at;
                break;
            }
        }
        if (got == 0)
            break;
        carried = size_t(end - valid);
        std::memmove(buffer.data(), valid, carried);
    }
    if (state == State::quoted) {
        std::fputs("a quoted field is not closed\n", stderr);
        return 1;
    }
    std::printf("%llu records, %llu fields\n", records, fields);
    return 0;
}
