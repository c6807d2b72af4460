/*
 * Reads a list's text and then counts it, in slices held to a time budget. Step first gathers the
 * whole text in m_bytes, then drives a TallyBuilder over it; once it returns true, TakeContent
 * hands the result over, and only once.
 */
#include "map/ListCounting.h"

namespace quorlan {
namespace {

// How much of the text is read, and how much of it counted, at a time.
constexpr std::size_t kCharsPerRead = std::size_t{1} << 18;
constexpr std::size_t kBytesPerStep = std::size_t{1} << 16;

} // namespace

ListCounting::ListCounting(TextSource text) : m_text(std::move(text)) {}

ListCounting::~ListCounting() = default;

bool ListCounting::Step(std::chrono::milliseconds budget)
{
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!m_counted) {
        if (!m_read) {
            if (!m_text(kCharsPerRead, m_bytes)) {
                m_read = true;
                m_builder = std::make_unique<TallyBuilder>(std::move(m_bytes));
                m_bytes = std::string();
            }
        } else if (m_builder->Step(kBytesPerStep)) {
            m_content = ContentOfList(m_builder->Finish());
            m_builder.reset();
            m_counted = true;
        }
        // Checked after the work, so even a budget of zero moves one piece forward.
        if (std::chrono::steady_clock::now() >= until)
            break;
    }
    return m_counted;
}

std::shared_ptr<const MapContent> ListCounting::TakeContent()
{
    return std::move(m_content);
}

} // namespace quorlan
