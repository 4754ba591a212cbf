// What the fuzz targets share: a check that stops the run with a message, the input
// split into texts, and a working folder of their own for the readers that open files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Stops the run (libFuzzer then keeps the input) when `holds` is false.
void fuzz_check(bool holds, std::string_view what);

std::string_view as_text(const std::uint8_t* data, std::size_t size);

// Splits the input at the first `count` - 1 NUL bytes: the first texts of a fuzz input
// are its parameters, the rest is the file.
std::vector<std::string_view> split_input(std::string_view input, std::size_t count);

// Makes a fresh folder under the operating system's temporary folder the working directory, once
// per run, so targets that read files by name never touch anything else.
void enter_fuzz_folder();

// Writes bytes to a file of the working directory.
void write_bytes(const std::string& path, std::string_view bytes);
