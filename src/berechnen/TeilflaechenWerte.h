// Section values and edge stresses of a composite section (type "T").
#pragma once

struct Projektzustand;

// Sums the n sub-sections stacked over the height (rectangles b x h, or profiles of area b and
// own second moment h, placed by the height zS of their centroid) and writes A, zs, Iy, Wo, Wu,
// sigo and sigu under N and My. Heights are measured upwards from the lower edge; stresses are
// positive in tension and a positive My compresses the top fibre. Shows no message.
// A value whose guard fails (zs and Iy for an area <= 0, Wo when hG = zs, Wu when zs = 0, the
// stresses when A, Wo or Wu is 0) is set to 0 and left unmarked in Ergebnisse.
void TeilflaechenWerte(Projektzustand &p);
