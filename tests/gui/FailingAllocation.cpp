/*
 * Makes one chosen allocation throw std::bad_alloc. A FailingAllocation object arms state shared
 * by the whole process, which the replaced operator new checks; the nth request of at least the
 * given size disarms it, runs the callback and throws.
 */
#include "gui/FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

std::atomic<std::size_t> g_failFrom{0};
std::atomic<int> g_countdown{0};
std::atomic<bool> g_failed{false};
const std::function<void()>* g_atFailure = nullptr;

void* Allocate(std::size_t size)
{
    const std::size_t from = g_failFrom.load();
    // With nth 2, the first request that is large enough takes the countdown from 2 to 1 and is
    // served; the second finds 1 and fails.
    if (from != 0 && size >= from && g_countdown.fetch_sub(1) == 1) {
        // Disarmed before the callback runs, so that what the callback allocates is served.
        g_failFrom = 0;
        g_failed = true;
        if (g_atFailure && *g_atFailure)
            (*g_atFailure)();
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

} // namespace

// The replaceable allocation functions, for the whole test program.
void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace testing_support {

FailingAllocation::FailingAllocation(std::size_t bytes, int nth, std::function<void()> atFailure)
    : m_atFailure(std::move(atFailure))
{
    g_atFailure = &m_atFailure;
    g_failed = false;
    g_countdown = nth;
    // Set last, as a threshold other than 0 is what arms the failure.
    g_failFrom = bytes;
}

FailingAllocation::~FailingAllocation()
{
    g_failFrom = 0;
    g_atFailure = nullptr;
}

bool FailingAllocation::Happened() const
{
    return g_failed;
}

} // namespace testing_support
