// AddressSanitizer's defaults for the fuzz targets (ASAN_OPTIONS still overrides them): a
// quarantine of 10 MB instead of 256 MB, handed back to the system, so that memory stays
// flat over runs of hours instead of growing towards the fuzzer's memory limit.
//
// Allocation stacks are cut to two frames: Qt is built without frame pointers, so the fast
// unwinder returns a different stack of junk frames for almost every allocation inside it,
// and the stack store grew by a third of a kilobyte per input, slowing long runs to half
// their speed. A crash report still shows its full stack; to see full allocation stacks
// for a saved crash, rerun it with ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=10:allocator_release_to_os_interval_ms=500:malloc_context_size=2";
}
