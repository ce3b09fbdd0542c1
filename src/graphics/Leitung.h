#pragma once
// Plumbing of the ships' device panels, drawn through the display list: a
// pipe of two parallel lines from A to a round node at B, arrows beside the
// node, and a box around a connection. Arrow places are reported through
// caller-owned points (each may be null); the caller's A and B stay as they are.

class CXZeichnen;
class CXPunkt;

// Node at B, arrows up, sideways (away from A) and down, pipe from A.
void ZeichneLeitungMitDreiPfeilen(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                                  const CXPunkt& a, const CXPunkt& b, const double& dBreite, const double& dKnoten,
                                  const double& dPfeil, CXPunkt* pPfeilOben, CXPunkt* pPfeilSeite,
                                  CXPunkt* pPfeilUnten);
// Node at B with arrows up and down; the pipe always ends left of the node.
void ZeichneKnotenMitZweiPfeilen(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                                 const CXPunkt& a, const CXPunkt& b, const double& dBreite, const double& dKnoten,
                                 const double& dPfeil, CXPunkt* pPfeilUnten);
// Node at B with one arrow on the side away from A, pipe from A.
void ZeichneLeitungMitEinemPfeil(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                                 const CXPunkt& a, const CXPunkt& b, const double& dBreite, const double& dKnoten,
                                 const double& dPfeil, CXPunkt* pPfeilSeite);
// Node at B with an arrow pointing at it from direction lRichtung (1 above,
// 2 the side away from A, 3 below, other: the left); pAussen receives the
// point a further arrow size out.
void ZeichneLeitungMitPfeilInRichtung(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                                      const int& lRichtung, const CXPunkt& a, const CXPunkt& b, const double& dBreite,
                                      const double& dKnoten, const double& dPfeil, CXPunkt* pAussen);
// Box of width dBreite around the segment A-B, shortened by dEinzug at both
// ends; bOffen leaves the two ends open.
void ZeichneLeitungsKasten(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                           const CXPunkt& a, const CXPunkt& b, const double& dBreite, const double& dEinzug,
                           unsigned char bOffen);
