// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a file cut short under a mapping of it from ending the program.
#pragma once

#include <cstddef>

namespace orv::guard {

// A read of a guarded mapping past its file's end, where the kernel would end the program, finds
// zeros instead and marks the mapping damaged: a mapping is trusted only while it is not. Returns
// the guard's slot, or -1 when every slot is taken (the caller then does not use the mapping).
int add(const char *base, std::size_t length);
void remove(int slot);
bool damaged(int slot);

} // namespace orv::guard
