// What the sanitizer build of the tests (-fsanitize=address,undefined) cannot
// do, for the tests that then say so and skip.
#pragma once

namespace testing_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Why a test that limits the process's address space cannot run there: the
// sanitizer reserves terabytes of it for its shadow memory at start-up, and
// takes far more than the program for each allocation.
inline constexpr const char* kNoAddressSpaceLimit =
    "an address-space limit cannot hold under AddressSanitizer, whose shadow memory "
    "takes terabytes of it";

} // namespace testing_support
