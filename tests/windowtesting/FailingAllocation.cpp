#include "windowtesting/FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

std::atomic<std::size_t> g_failFrom{0};
std::atomic<int> g_countdown{0};
std::atomic<bool> g_failed{false};
const std::function<bool()>* g_when = nullptr;
// Set while `when` is asked: what it allocates itself is left alone.
thread_local bool t_asking = false;

bool Fails(std::size_t size)
{
    const std::size_t from = g_failFrom.load();
    if (from == 0 || size < from || t_asking)
        return false;
    if (g_when) {
        t_asking = true;
        const bool now = (*g_when)();
        t_asking = false;
        return now;
    }
    return g_countdown.fetch_sub(1) == 1;
}

void* Allocate(std::size_t size)
{
    if (Fails(size)) {
        g_failFrom = 0;
        g_failed = true;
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

// The forms that return nothing rather than throw (std::stable_sort asks
// for its buffer so): left to the sanitizer's own, they would be freed by
// the replacements below, which it rightly reports as a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept
{
    return operator new(size, nothrow);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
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

FailingAllocation::FailingAllocation(std::size_t bytes, int nth)
{
    g_when = nullptr;
    g_failed = false;
    g_countdown = nth;
    g_failFrom = bytes;
}

FailingAllocation::FailingAllocation(std::size_t bytes, std::function<bool()> when)
    : m_when(std::move(when))
{
    g_when = &m_when;
    g_failed = false;
    g_failFrom = bytes;
}

FailingAllocation::~FailingAllocation()
{
    g_failFrom = 0;
    g_when = nullptr;
}

bool FailingAllocation::Happened() const
{
    return g_failed;
}

} // namespace testing_support
