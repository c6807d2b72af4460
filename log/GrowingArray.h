// An array of plain values (bytes that may be copied as they are) that
// grows in place where the system can: a log's millions of contacts, to
// which another log's are added, are never held twice while it grows.
// Grown with realloc(), which the GNU C library does for a block of its own
// mapping by moving its pages, not its bytes; where the block must move
// all the same, its bytes are copied once. Offers what the log's lists
// use of std::vector's ways, with its meanings.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace quorlan {

template <typename T> class GrowingArray
{
    static_assert(std::is_trivially_copyable_v<T>, "its values are moved as bytes");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    using size_type = std::size_t;

    GrowingArray() = default;
    GrowingArray(std::initializer_list<T> values) { insert(end(), values.begin(), values.end()); }
    GrowingArray(const GrowingArray& other) { insert(end(), other.begin(), other.end()); }
    GrowingArray(GrowingArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {}
    GrowingArray& operator=(const GrowingArray& other)
    {
        if (this != &other) {
            clear();
            insert(end(), other.begin(), other.end());
        }
        return *this;
    }
    GrowingArray& operator=(GrowingArray&& other) noexcept
    {
        if (this != &other) {
            std::free(m_data);
            m_data = std::exchange(other.m_data, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_capacity = std::exchange(other.m_capacity, 0);
        }
        return *this;
    }
    ~GrowingArray() { std::free(m_data); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::size_t capacity() const { return m_capacity; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    T& front() { return m_data[0]; }
    const T& front() const { return m_data[0]; }
    T& back() { return m_data[m_size - 1]; }
    const T& back() const { return m_data[m_size - 1]; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }

    // Room for `count` values; throws std::bad_alloc where there is none.
    void reserve(std::size_t count)
    {
        if (count <= m_capacity)
            return;
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        void* grown = std::realloc(m_data, count * sizeof(T));
        if (!grown)
            throw std::bad_alloc();
        m_data = static_cast<T*>(grown);
        m_capacity = count;
    }
    void push_back(const T& value)
    {
        if (m_size == m_capacity)
            Grow(m_size + 1);
        m_data[m_size++] = value;
    }
    void pop_back() { --m_size; }
    // New values are as T() makes them.
    void resize(std::size_t count)
    {
        if (count > m_size) {
            Grow(count);
            std::fill(m_data + m_size, m_data + count, T());
        }
        m_size = count;
    }
    void clear() { m_size = 0; }
    template <typename It> T* insert(const T* at, It first, It last)
    {
        const auto offset = static_cast<std::size_t>(at - m_data);
        const auto count = static_cast<std::size_t>(std::distance(first, last));
        // (Nothing added to nothing: an empty array has no room at all.)
        if (count == 0)
            return m_data + offset;
        Grow(m_size + count);
        if (offset < m_size)
            std::memmove(m_data + offset + count, m_data + offset, (m_size - offset) * sizeof(T));
        std::copy(first, last, m_data + offset);
        m_size += count;
        return m_data + offset;
    }

private:
    // Room for `count` at least, by half again as much as there is, so that
    // values added one by one are moved a few times only.
    void Grow(std::size_t count)
    {
        if (count > m_capacity)
            reserve(std::max({count, m_capacity + m_capacity / 2, std::size_t{16}}));
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace quorlan
