// Records what the real window shows and saves for a set of inputs, so that
// two builds (Linux and Windows) can be compared byte for byte.
//
//   quorlan_dump inputs FOLDER           writes hostile inputs into FOLDER
//   quorlan_dump run OUTPUT INPUT...     for each input and each row setting:
//                                        OUTPUT/NAME.SETTING.source and
//                                        .result (the areas' text, UTF-8) and
//                                        .saved (the file the Save picker wrote)
#include <cstdio>
#include <random>
#include <string>

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/QuorlanFrame.h"
#include "tools/PickerDialog.h"
#include "ui/ToolkitStart.h"

namespace {

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFile(path, wxFile::write).Write(bytes.data(), bytes.size());
}

// A literal's bytes, NULs included, and not its terminating NUL.
template <std::size_t N> std::string Bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

// Inputs where two platforms' controls could differ: every byte value, NUL,
// control bytes, every kind of line end, a byte-order mark, a line too long
// to be shown whole, and noise.
void WriteInputs(const wxString& folder)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    WriteFile(folder + "/all-bytes.bin", all + "\n" + all + "\r\n" + all);
    WriteFile(folder + "/line-ends.txt", "jo62qm\rKN05\r\n\r\nab12cd34\n\r\rJO62 \n\x85\xA0KN05");
    WriteFile(folder + "/bom.adi", "\xEF\xBB\xBF<gridsquare:6>jo62qm<eor>\r\n");
    WriteFile(folder + "/nul-bytes.txt", Bytes("A\0JO62\0KN05QM\0\n\0\0\0"));
    WriteFile(folder + "/empty.txt", "");

    // UTF-16 in both byte orders, with characters beyond one byte (the euro
    // sign, one beyond U+FFFF) and half a unit at the end; and without its
    // byte-order mark.
    const std::string units = Bytes("<\0g\0r\0i\0d\0:\0\x36\0>\0j\0o\0\x36\0\x32\0q\0m\0\r\0\n\0"
                                    "\xAC\x20 \0\x3D\xD8\x00\xDEK\0N\0\x30\0\x35\0\n\0");
    std::string bigEndian;
    for (std::size_t i = 0; i + 1 < units.size(); i += 2)
        bigEndian += std::string{units[i + 1], units[i]};
    WriteFile(folder + "/utf16le.adi", "\xFF\xFE" + units + "J");
    WriteFile(folder + "/utf16be.adi", "\xFE\xFF" + bigEndian);
    WriteFile(folder + "/utf16-no-mark.adi", units);

    std::string oneLine = "<ADIF_VER:5>3.1.4<EOH>";
    for (int i = 0; oneLine.size() < 60000; ++i) {
        oneLine += "<CALL:5>K" + std::to_string(i % 10) + "ABC<gridsquare:6>";
        oneLine += static_cast<char>('A' + i % 18);
        oneLine += "n" + std::to_string(i % 100 + 100).substr(1) + "qx<EOR> ";
    }
    WriteFile(folder + "/one-line.adi", oneLine);

    // std::mt19937's numbers are the same on every platform.
    std::mt19937 random(20261215);
    std::string noise(200000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random() & 0xFF);
    WriteFile(folder + "/noise.bin", noise);
}

class DumpFrame : public QuorlanFrame
{
public:
    DumpFrame() : QuorlanFrame(nullptr) {}

    // Runs one row setting on `input` and records the areas and the saved file.
    void Record(const wxString& input, const wxString& output, const wxString& setting)
    {
        const wxString row = setting.BeforeFirst('-');
        const int length = setting.AfterLast('-') == "6" ? 1 : 0;
        if (row == "adif") {
            adifLengthChoice->SetSelection(length);
            ConfirmPickerDialog(adifFilePicker, input);
        } else {
            startColumnText->SetValue(setting.AfterFirst('-').BeforeFirst('-'));
            fixedLengthChoice->SetSelection(length);
            ConfirmPickerDialog(fixedFilePicker, input);
        }
        const wxString base = output + "/" + wxFileName(input).GetFullName() + "." + setting;
        WriteFile(base + ".source", sourceText->GetValue().utf8_string());
        WriteFile(base + ".result", resultText->GetValue().utf8_string());
        ConfirmPickerDialog(saveFilePicker, base + ".saved");
    }
};

class DumpApp : public wxApp
{
public:
    // As the program's own application object does.
    DumpApp() { PrepareToolkit(); }
    bool OnInit() override
    {
        // Reports go to the terminal: a message box would wait for a click.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        const wxString command = argc > 1 ? argv[1] : wxString();
        if (command == "inputs" && argc == 3) {
            WriteInputs(argv[2]);
            return true;
        }
        if (command != "run" || argc < 4) {
            std::fputs("usage: quorlan_dump inputs FOLDER | run OUTPUT INPUT...\n", stderr);
            m_status = 2;
            return true;
        }
        auto* frame = new DumpFrame;
        frame->Show();
        const wxString settings[] = {"adif-4", "adif-6", "fixed-1-4", "fixed-42-4", "fixed-38-6"};
        for (int i = 3; i < argc; ++i) {
            for (const wxString& setting : settings) {
                frame->Record(argv[i], argv[2], setting);
                wxYield();
            }
        }
        frame->Destroy();
        return true;
    }

    // Everything was done in OnInit: no event loop to run.
    int OnRun() override { return m_status; }

private:
    int m_status = 0;
};

} // namespace

wxIMPLEMENT_APP(DumpApp);
