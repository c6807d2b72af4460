#include "extract/ExtractionRun.h"

#include <wx/translation.h>

#include "extract/ByteText.h"
#include "ui/TextAreaTuning.h"

void ExtractionRun::AppendShownLine(std::wstring& text, std::string_view line)
{
    quorlan::AppendDisplayChars(text, line.substr(0, kShownLineLimit));
    if (line.size() > kShownLineLimit)
        text += ShortenedLineMark(line.size()).ToStdWstring();
    text.push_back(L'\n');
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

ExtractionRun::Area::Area(wxTextCtrl* control)
    : m_control(control), m_pieceChars(AppendPieceChars())
{
    m_control->Clear();
    m_control->Freeze();
}

ExtractionRun::Area::~Area()
{
    Flush();
    m_control->Thaw();
}

void ExtractionRun::Area::AppendLine(std::string_view line)
{
    AppendShownLine(m_pending, line);
    if (m_pending.size() >= m_pieceChars)
        Flush();
}

void ExtractionRun::Area::Flush()
{
    if (m_pending.empty())
        return;
    AppendPiece(m_control, wxString(m_pending));
    m_pending.clear();
}
