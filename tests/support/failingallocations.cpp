// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "failingallocations.h"

#include <atomic>
#include <cerrno>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
}

namespace {

std::atomic<std::size_t> failFrom { 0 }; // 0: nothing fails
std::atomic<int> failed { 0 };

bool fails(std::size_t size)
{
    const std::size_t from = failFrom.load(std::memory_order_relaxed);
    if (from == 0 || size < from)
        return false;
    failed.fetch_add(1, std::memory_order_relaxed);
    errno = ENOMEM;
    return true;
}

} // namespace

// glibc's own allocator does the work; only its entry points are taken over, so free() and
// everything else stay as they are.
extern "C" void *malloc(std::size_t size)
{
    return fails(size) ? nullptr : __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size)
{
    return fails(count * size) ? nullptr : __libc_calloc(count, size);
}

extern "C" void *realloc(void *pointer, std::size_t size)
{
    return fails(size) ? nullptr : __libc_realloc(pointer, size);
}

FailingAllocations::FailingAllocations(std::size_t fromBytes)
{
    failed = 0;
    failFrom = fromBytes;
}

FailingAllocations::~FailingAllocations()
{
    failFrom = 0;
}

int FailingAllocations::failures() const
{
    return failed.load();
}
