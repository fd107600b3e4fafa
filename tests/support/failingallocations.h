// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// For as long as it lives, every allocation of at least the given size fails as when memory
// has run out, while smaller ones go on. It replaces malloc for the whole process, so its
// source is built into the test itself, and never together with the sanitizers, which
// replace malloc too.
class FailingAllocations
{
public:
    explicit FailingAllocations(std::size_t fromBytes);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations &) = delete;
    FailingAllocations &operator=(const FailingAllocations &) = delete;

    // How many allocations failed so far: none means the code under test never asked.
    int failures() const;
};
