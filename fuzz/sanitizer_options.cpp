// ASan's options for every fuzz target, which ASAN_OPTIONS overrides.
//
// No stack is recorded for each allocation and free: unwinding and storing one costs every
// input more than a tenth of its time, and the inputs allocate hundreds of times each. A
// report still names where the fault happened; to see where the memory was allocated and
// freed, run the input again with ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0"; }
