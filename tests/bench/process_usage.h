#pragma once

namespace norvel::testing {

// This process's open file descriptors and resident memory, as the system counts them.
int openDescriptorCount();
long residentKibibytes();

} // namespace norvel::testing
