// AddressSanitizer's defaults for the fuzz targets (ASAN_OPTIONS still overrides them): a
// quarantine of 10 MB instead of 256 MB, handed back to the system, so that memory stays
// flat over runs of hours instead of growing towards the fuzzer's memory limit.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=10:allocator_release_to_os_interval_ms=500";
}
