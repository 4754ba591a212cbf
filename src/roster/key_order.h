// Records put in order of a 64-bit key, records of equal keys kept in the order they
// came: the roster's order of arena and ID numbers, found for a million records in a few
// passes over them.
#pragma once

#include <cstdint>
#include <vector>

// A record's number and its key, in 12 bytes (the key in two halves, so that nothing
// pads the record).
struct keyed_record {
    std::uint32_t key_low;
    std::uint32_t key_high;
    std::uint32_t record;

    static keyed_record of(std::uint64_t key, std::uint32_t record) {
        return {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), record};
    }
    std::uint64_t key() const { return std::uint64_t{key_high} << 32 | key_low; }
};

// Sorts the records by key, stably: a radix sort by the key's bytes from the lowest,
// passing over every byte that all the keys share.
void sort_by_key(std::vector<keyed_record>& records);
