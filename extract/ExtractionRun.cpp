#include "extract/ExtractionRun.h"

#include <wx/translation.h>

#include "extract/ByteText.h"

namespace {

// Characters gathered before they go into an area: large enough that the
// cost per call vanishes, small enough not to matter for memory.
constexpr std::size_t kPieceSize = std::size_t{1} << 18;

} // namespace

ExtractionRun::ExtractionRun(wxTextCtrl* source, wxTextCtrl* result)
    : m_sourceArea(source), m_resultArea(result), m_source(source), m_result(result)
{
    m_sourceArea->Clear();
    m_resultArea->Clear();
    m_sourceArea->Freeze();
    m_resultArea->Freeze();
}

ExtractionRun::~ExtractionRun()
{
    m_source.Flush();
    m_result.Flush();
    m_resultArea->Thaw();
    m_sourceArea->Thaw();
}

void ExtractionRun::AppendSourceLine(std::string_view line)
{
    if (line.size() <= kShownLineLimit) {
        m_source.Append(line);
    } else {
        m_source.Append(line.substr(0, kShownLineLimit));
        m_source.Append(ShortenedLineMark(line.size()));
    }
    m_source.EndLine();
}

void ExtractionRun::AppendHit(std::string_view hit)
{
    m_result.Append(hit);
    m_result.EndLine();
}

wxString ExtractionRun::ShortenedLineMark(std::size_t length)
{
    // From UTF-8 explicitly: a narrow literal would go through the locale's
    // encoding, which need not have the ellipsis.
    static const wxString format = wxString::FromUTF8(
        " \xE2\x80\xA6 [line shortened for display: %zu characters, the first %zu shown; "
        "all of it was searched]");
    return wxString::Format(wxGetTranslation(format), length, kShownLineLimit);
}

void ExtractionRun::Pending::Append(std::string_view bytes)
{
    quorlan::AppendDisplayChars(m_text, bytes);
    FlushIfFull();
}

void ExtractionRun::Pending::Append(const wxString& text)
{
    m_text += text.ToStdWstring();
    FlushIfFull();
}

void ExtractionRun::Pending::EndLine()
{
    m_text.push_back(L'\n');
    FlushIfFull();
}

void ExtractionRun::Pending::FlushIfFull()
{
    if (m_text.size() >= kPieceSize)
        Flush();
}

// Both areas were cleared and nothing but this run moves their insertion
// points, so writing at the insertion point appends; it is the cheaper call.
void ExtractionRun::Pending::Flush()
{
    if (m_text.empty())
        return;
    m_area->WriteText(wxString(m_text));
    m_text.clear();
}
