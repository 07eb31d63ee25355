// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the fuzz target once on every file of the given files and folders:
// the checked-in corpus stays a regression test in every build. As the
// fuzzer run with -malloc_limit_mb does, it fails on an input that holds
// more than MEMORY_CEILING of memory at once: a small record that asks for
// much memory is a finding too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr size_t MEMORY_CEILING = size_t{128} << 20;
// Each block carries its size in front, kept aligned for any type.
constexpr size_t HEADER = alignof(std::max_align_t);

size_t g_live = 0;
size_t g_peak = 0;
const char* g_input = "(none)";

void* Allocate(size_t size) {
    if (size > MEMORY_CEILING || g_live + size > MEMORY_CEILING) {
        std::fprintf(stderr, "%s: more than %zu MiB of memory held at once\n", g_input,
                     MEMORY_CEILING >> 20);
        std::abort();
    }
    auto* block = static_cast<unsigned char*>(std::malloc(size + HEADER));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<size_t*>(block) = size;
    g_live += size;
    g_peak = std::max(g_peak, g_live);
    return block + HEADER;
}

void Free(void* pointer) {
    if (pointer == nullptr) {
        return;
    }
    unsigned char* block = static_cast<unsigned char*>(pointer) - HEADER;
    g_live -= *reinterpret_cast<size_t*>(block);
    std::free(block);
}

}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* pointer) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer) noexcept {
    Free(pointer);
}
void operator delete(void* pointer, size_t) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer, size_t) noexcept {
    Free(pointer);
}

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        } else {
            files.push_back(path);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    for (const auto& file : files) {
        std::string name = file.string();
        g_input = name.c_str();
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        size_t before = g_peak = g_live;
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        std::printf("%s: %zu bytes, peak %zu KiB\n", file.filename().c_str(), bytes.size(),
                    (g_peak - before) >> 10);
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
