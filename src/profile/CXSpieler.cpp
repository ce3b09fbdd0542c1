#include "profile/CXSpieler.h"

#include "foundation/CXBinOStream.h"
#include "profile/CXYphorinHighScore.h"
#include "profile/CXYphorinInet.h"
#include "profile/HighScoreKlient.h"

CXSpieler::CXSpieler()
{
    sKlassenName = "CXSpieler";
    SetzeVorgaben();
}

CXSpieler::CXSpieler(CXYphorinWelt* pW, const CXString& anrede, const CXString& name) : CXSpieler()
{
    pWelt = pW;
    sAnrede = anrede;
    sSpielerName = name;
}

CXSpieler::~CXSpieler() { delete pHighScore; }

void CXSpieler::SetzeVorgaben()
{
    // The one on-line test of the profile's lifetime; off-line (no service
    // host set) it sends nothing and gives 0.
    pHighScore = new CXYphorinHighScore();
    {
        CXYphorinInet inet;
        bOnline = PruefeHighScoreServer() ? 1 : 0;
    }
    delete pHighScore;
    pHighScore = nullptr;
}

void CXSpieler::Schreibe(CXBinOStream& ar)
{
    sSpielerName.Schreibe(ar);
    sAnrede.Schreibe(ar);
    ar.PutByte(bOnline);
    ar.PutDouble(dLevelPunkte);
    ar.PutInt(lBonusPunkte);
    ar.PutByte(bAntwort);
    ar.PutInt(lLevelsBeendet);
    ar.PutInt(lLevelsGewonnen);
}

void CXSpieler::Lies(CXBinOStream& ar)
{
    sSpielerName.Lies(ar);
    sAnrede.Lies(ar);
    ar.GetByte(bOnline);
    ar.GetDouble(dLevelPunkte);
    ar.GetInt(lBonusPunkte);
    ar.GetByte(bAntwort);
    ar.GetInt(lLevelsBeendet);
    ar.GetInt(lLevelsGewonnen);
}

void CXSpieler::SetzeWertungZurueck()
{
    dLevelPunkte = 0.0;
    lBonusPunkte = 0;
}

void CXSpieler::HoleBestwerte() {}

void CXSpieler::BeendeLevel(const bool& gewonnen)
{
    if (lLevelsBeendet < 0x7FFFFFFF)
        ++lLevelsBeendet;
    if (gewonnen && lLevelsGewonnen < 0x7FFFFFFF)
        ++lLevelsGewonnen;
}

void CXSpieler::LeereListen() {}
