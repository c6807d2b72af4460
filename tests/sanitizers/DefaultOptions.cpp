// How the sanitizers report in the sanitizer build of the test programs,
// built into each so that running one by hand reports as the test command
// does: the first finding ends the program with a stack; leaks are looked
// for when it ends, with the toolkit's own long-lived allocations kept out
// (lsan.supp says why); the fault libraries that some tests load into a
// program of their own come before the sanitizer's runtime, which it is told
// to allow.
extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:verify_asan_link_order=0:detect_stack_use_after_return=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" QUORLAN_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
