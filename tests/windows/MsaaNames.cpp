// Asks a running program's windows what a screen reader on Windows asks
// them, through MSAA, from a process of its own, as NVDA or JAWS do:
//
//   quorlan_msaa_names.exe TITLE
//
// Waits for the top-level window titled TITLE and prints, for every visible
// control in it (edit fields, buttons, choices, lists, the status bar, and
// windows the program draws itself), one line: its role, a tab, its name.
// Exits 2 if the window does not appear.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text, int length = -1)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty())
        out.pop_back();
    return out;
}

std::string RoleName(long role)
{
    wchar_t text[128] = {};
    ::GetRoleTextW(static_cast<DWORD>(role), text, 128);
    return Utf8(text);
}

void Describe(HWND window)
{
    wchar_t className[128] = {};
    ::GetClassNameW(window, className, 128);
    IAccessible* object = nullptr;
    const HRESULT got =
        ::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                     __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    if (FAILED(got) || !object) {
        std::printf("?\t?\t%s\t%08lx\n", Utf8(className).c_str(), static_cast<unsigned long>(got));
        return;
    }
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const bool named = SUCCEEDED(object->get_accName(self, &name)) && name;
    VARIANT role;
    ::VariantInit(&role);
    long roleNumber = 0;
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        roleNumber = role.lVal;
    std::printf("%s\t%s\t%s\n", RoleName(roleNumber).c_str(),
                named ? Utf8(name, static_cast<int>(::SysStringLen(name))).c_str() : "",
                Utf8(className).c_str());
    if (name)
        ::SysFreeString(name);
    object->Release();
}

BOOL CALLBACK Visit(HWND window, LPARAM found)
{
    if (::IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    ::CoInitialize(nullptr);
    HWND top = nullptr;
    for (int tries = 0; tries < 300 && !top; ++tries) {
        top = ::FindWindowW(nullptr, argv[1]);
        if (!top)
            ::Sleep(100);
    }
    if (!top)
        return 2;
    ::Sleep(1000); // laid out and shown
    std::vector<HWND> windows;
    ::EnumChildWindows(top, Visit, reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows)
        Describe(window);
    std::fflush(stdout);
    ::CoUninitialize();
    return 0;
}
