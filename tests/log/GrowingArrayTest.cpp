// The array a log's contacts are kept in: whatever is done to it, it holds
// what a std::vector would, and a copy or a move leaves each its own.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "log/GrowingArray.h"

namespace {

struct Value
{
    int number = -1;
    char tag = 'x';
    bool operator==(const Value& other) const { return number == other.number && tag == other.tag; }
};

std::vector<Value> AsVector(const quorlan::GrowingArray<Value>& array)
{
    return std::vector<Value>(array.begin(), array.end());
}

TEST(GrowingArrayTest, HoldsWhatAVectorDoesWhateverIsDone)
{
    std::mt19937 random(20270103);
    quorlan::GrowingArray<Value> array;
    std::vector<Value> vector;
    for (int step = 0; step < 20000; ++step) {
        const Value value{static_cast<int>(random() % 1000), static_cast<char>('a' + step % 26)};
        switch (random() % 8) {
        case 0:
        case 1:
        case 2:
            array.push_back(value);
            vector.push_back(value);
            break;
        case 3:
            if (!vector.empty()) {
                array.pop_back();
                vector.pop_back();
            }
            break;
        case 4: {
            const std::size_t size = random() % (vector.size() + 40);
            array.resize(size);
            vector.resize(size);
            break;
        }
        case 5: {
            // Some values in the middle, or at the end.
            const std::vector<Value> some(random() % 5, value);
            const std::size_t at = random() % (vector.size() + 1);
            array.insert(array.begin() + at, some.begin(), some.end());
            vector.insert(vector.begin() + static_cast<std::ptrdiff_t>(at), some.begin(),
                          some.end());
            break;
        }
        case 6:
            array.reserve(array.size() + random() % 100);
            break;
        default:
            if (random() % 50 == 0) {
                array.clear();
                vector.clear();
            }
        }
        ASSERT_EQ(AsVector(array), vector) << "step " << step;
        ASSERT_GE(array.capacity(), array.size());
    }
}

TEST(GrowingArrayTest, ACopyAndAMoveLeaveEachItsOwn)
{
    quorlan::GrowingArray<Value> array{{1, 'a'}, {2, 'b'}, {3, 'c'}};
    quorlan::GrowingArray<Value> copy = array;
    copy[0].number = 10;
    copy.push_back({4, 'd'});
    EXPECT_EQ(AsVector(array), (std::vector<Value>{{1, 'a'}, {2, 'b'}, {3, 'c'}}));
    EXPECT_EQ(copy.size(), 4u);

    quorlan::GrowingArray<Value> moved = std::move(copy);
    EXPECT_EQ(AsVector(moved), (std::vector<Value>{{10, 'a'}, {2, 'b'}, {3, 'c'}, {4, 'd'}}));
    EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a move leaves it empty
    copy = array;
    moved = std::move(copy);
    // Assigned over values of its own, it holds the other's alone.
    copy = {{7, 'z'}, {8, 'y'}, {9, 'x'}, {10, 'w'}};
    copy = array;
    EXPECT_EQ(AsVector(copy), AsVector(array));
    EXPECT_EQ(AsVector(moved), AsVector(array));
    array = array; // NOLINT(misc-redundant-expression): assigned to itself, it stays
    EXPECT_EQ(array.size(), 3u);
    EXPECT_EQ(array.back(), (Value{3, 'c'}));
}

} // namespace
