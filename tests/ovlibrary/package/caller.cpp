// A caller of the installed library: formats one number and prints it.
#include <OvLibrary/CString.h>

#include <cstdio>

int main()
{
    OvLibrary::CString text;
    std::puts(qPrintable(text.PrintF(3.14159, QStringLiteral("8"), QStringLiteral("2"))));
    return 0;
}
