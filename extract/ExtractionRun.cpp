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

void ExtractionRun::AppendSourceLine(std::string_view line)
{
    m_source->AppendText(quorlan::BytesToDisplayText(line, "\n"));
}

void ExtractionRun::AppendHit(std::string_view hit)
{
    m_result->AppendText(quorlan::BytesToDisplayText(hit, "\n"));
}
