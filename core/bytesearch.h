#pragma once

#include <QtGlobal>

#include <bit>
#include <cstring>

namespace test {

// Looking for bytes sixteen at a time, on any processor: what a batch does
// with every byte of its list, in the reading and in the check.
namespace bytesearch {

inline constexpr qsizetype chunkSize = 16;

namespace detail {

// Sixteen bytes compared at once: GCC and Clang make of it the processor's
// vector instructions (SSE2, NEON), or plain ones where it has none. No
// function takes or gives one, so that no calling convention depends on the
// processor's vectors.
using Chunk = unsigned char __attribute__((vector_size(chunkSize)));

// The eight-byte halves of the comparison of the chunk at `at` with each of
// `bytes`: each byte of them all ones where the chunk's byte is one of them.
template<unsigned char... bytes> void compare(const char *at, quint64 (&halves)[2])
{
    Chunk chunk;
    std::memcpy(&chunk, at, sizeof chunk);
    const auto found = ((chunk == (Chunk{} + bytes)) | ...);
    static_assert(sizeof found == sizeof halves);
    std::memcpy(halves, &found, sizeof halves);
}

// The place of the first byte of an eight-byte half whose bits are set.
inline int firstIn(quint64 half)
{
    return (std::endian::native == std::endian::little ? std::countr_zero(half) : std::countl_zero(half)) / 8;
}

} // namespace detail

// Whether any of the `chunkSize` bytes at `at` is one of `bytes`.
template<unsigned char... bytes> bool anyOf(const char *at)
{
    quint64 halves[2];
    detail::compare<bytes...>(at, halves);
    return (halves[0] | halves[1]) != 0;
}

// The place of the first of the `chunkSize` bytes at `at` that is one of
// `bytes`, or `chunkSize` where none is.
template<unsigned char... bytes> int firstOf(const char *at)
{
    quint64 halves[2];
    detail::compare<bytes...>(at, halves);
    if (halves[0])
        return detail::firstIn(halves[0]);
    return halves[1] ? 8 + detail::firstIn(halves[1]) : int(chunkSize);
}

} // namespace bytesearch

} // namespace test
