#include "extract/ExtractionRun.h"

#include "extract/ByteText.h"

ExtractionRun::ExtractionRun(wxTextCtrl* source, wxTextCtrl* result)
    : m_source(source), m_result(result)
{
    m_source->Clear();
    m_result->Clear();
    m_source->Freeze();
    m_result->Freeze();
}

ExtractionRun::~ExtractionRun()
{
    m_result->Thaw();
    m_source->Thaw();
}

// Both areas were cleared and nothing but this run moves their insertion
// points, so writing at the insertion point appends. It is the cheaper call:
// AppendText first looks up the end of the text and moves the caret there,
// which is a third of its cost for a short piece.
void ExtractionRun::AppendSourceLine(std::string_view line)
{
    m_source->WriteText(quorlan::BytesToDisplayText(line, "\n"));
}

void ExtractionRun::AppendHit(std::string_view hit)
{
    m_result->WriteText(quorlan::BytesToDisplayText(hit, "\n"));
}
