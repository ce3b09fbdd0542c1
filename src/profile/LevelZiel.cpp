#include "profile/LevelZiel.h"

CXString LevelZielText(const CXString& sName, const CXString& sBeschreibung)
{
    CXString s = sBeschreibung.IsEmpty() ? sName : sBeschreibung;
    s.Replace("\n\n\n", "\n");
    s.Replace("<<", "");
    const int n = s.ToInt();
    // Without a ">>" before a line break the text stays as it is rather than
    // losing its first characters.
    const int marke = s.Find(">>\n");
    if (marke >= 0)
        s = s.Mid(marke + 3);
    const int umbruch = s.Find("\n");
    if (umbruch >= 0)
        s = s.Mid(umbruch + 1);
    CXString bedingung;
    bedingung.Format("? Im ZielKreis : (%d)\n%s", n, s.GetBuffer());
    CXString text;
    text.Format("ZielKreis: %s\nBedingung:\n%s", sName.GetBuffer(), bedingung.GetBuffer());
    return text;
}
