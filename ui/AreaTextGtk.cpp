#include "ui/AreaText.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "io/ByteText.h"

namespace {

// UTF-8 as GTK's buffer holds it, one byte a character: a character up to
// U+00FF is that byte, any other '?', counted in `replaced`.
void AppendBytesOfUtf8(const char* text, std::string& bytes, std::size_t& replaced)
{
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        if (*p < 0x80) {
            bytes.push_back(static_cast<char>(*p++));
            continue;
        }
        // Lead bytes C2 and C3 carry U+0080 to U+00FF.
        if ((*p == 0xC2 || *p == 0xC3) && (p[1] & 0xC0) == 0x80) {
            bytes.push_back(static_cast<char>(((*p & 0x1F) << 6) | (p[1] & 0x3F)));
            p += 2;
            continue;
        }
        bytes.push_back('?');
        ++replaced;
        ++p;
        while ((*p & 0xC0) == 0x80)
            ++p;
    }
}

} // namespace

struct AreaTextReader::Source
{
    // Where the text is: GTK's buffer, or a copy taken whole where the
    // area is frozen (its buffer then out of the view's reach).
    GtkTextBuffer* buffer = nullptr;
    wxString copy;
    std::size_t at = 0;
    std::size_t total = 0;
};

AreaTextReader::AreaTextReader(wxTextCtrl* area) : m_source(std::make_unique<Source>())
{
    if (area->IsFrozen()) {
        m_source->copy = area->GetValue();
        m_source->total = m_source->copy.length();
        return;
    }
    m_source->buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(area->GetConnectWidget()));
    g_object_ref(m_source->buffer);
    m_source->total = static_cast<std::size_t>(gtk_text_buffer_get_char_count(m_source->buffer));
}

AreaTextReader::~AreaTextReader()
{
    if (m_source->buffer)
        g_object_unref(m_source->buffer);
}

bool AreaTextReader::Next(std::size_t chars, std::string& bytes, std::size_t* replaced)
{
    std::size_t unused = 0;
    std::size_t& count = replaced ? *replaced : unused;
    Source& source = *m_source;
    if (source.at >= source.total)
        return false;
    const std::size_t end = std::min(source.total, source.at + chars);
    if (source.buffer) {
        GtkTextIter from;
        GtkTextIter to;
        gtk_text_buffer_get_iter_at_offset(source.buffer, &from, static_cast<gint>(source.at));
        gtk_text_buffer_get_iter_at_offset(source.buffer, &to, static_cast<gint>(end));
        gchar* text = gtk_text_buffer_get_text(source.buffer, &from, &to, TRUE);
        AppendBytesOfUtf8(text, bytes, count);
        g_free(text);
    } else {
        bytes += quorlan::TextToBytes(source.copy.Mid(source.at, end - source.at), &count);
    }
    source.at = end;
    return true;
}
