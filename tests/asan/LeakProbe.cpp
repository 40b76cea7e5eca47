// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A leak in code of our own, which the sanitizer layer must report whatever lsan.supp says: run.sh
// builds this with the layer's sanitizers and options and fails when it ends cleanly.
#include <cstdio>
#include <cstring>

namespace {

// Not inlined, so that the leak's stack names this function and not only main.
[[gnu::noinline]] char* copyName(const char* name)
{
    char* copy = new char[std::strlen(name) + 1];
    std::strcpy(copy, name);
    return copy;
}

} // namespace

int main()
{
    char* name = copyName("leak_probe");
    std::puts(name);
    name = nullptr;
    return 0;
}
