// Hand-made extended values for the tests of the picture, the page and the window: a rectangle
// b x h with its corner at the origin, meshed by two six-node triangles.
#pragma once

#include "ErweiterteWerte.h"

inline ErweiterteWerte RechteckWerte(double b = 20, double h = 10)
{
    ErweiterteWerte w;
    w.gueltig = true;
    w.A = b * h;
    w.ys = b / 2;
    w.zs = h / 2;
    w.Wply = b * h * h / 4;
    w.zpl = h / 2;
    w.Wplz = h * b * b / 4;
    w.ypl = b / 2;
    w.Wpl1 = w.Wplz;
    w.Wpl2 = w.Wply;
    w.alphaply = 1.5;
    w.alphaplz = 1.5;
    w.It = 0.2286817 * b * h * h * h;
    w.Wt = 491.8;
    w.Iw = 125900.0;
    w.yM = b / 2;
    w.zM = h / 2;
    w.torsion = true;
    w.fehler = 0.0005;
    w.geschaetzt = true;
    w.elemente = 1234;
    w.umrisse = {{{0, 0}, {b, 0}, {b, h}, {0, h}}};
    // Corners 0..3 anticlockwise, then the mid-side nodes.
    w.netz.knoten = {{0, 0},     {b, 0},         {b, h},     {0, h},    {b / 2, 0},
                     {b, h / 2}, {b / 2, h / 2}, {b / 2, h}, {0, h / 2}};
    w.netz.dreiecke = {{0, 1, 2, 4, 5, 6}, {0, 2, 3, 6, 7, 8}};
    const double spitze = 1 / w.Wt;
    w.tau = {0, 0, 0, 0, spitze, spitze / 2, 0, spitze, spitze / 2};
    // The shear stresses of unit loads: Vz and Vy parabolic across the depth and the width with
    // 1,5 / A at the middle, Mt as tau along y.
    w.schub = true;
    w.Ay = w.Az = 5.0 / 6.0 * w.A;
    for (const Punkt2 &k : w.netz.knoten) {
        const double v = (k.z - h / 2) / (h / 2);
        const double u = (k.y - b / 2) / (b / 2);
        w.tauVz.push_back({0, 1.5 / w.A * (1 - v * v)});
        w.tauVy.push_back({1.5 / w.A * (1 - u * u), 0});
    }
    for (const double t : w.tau) {
        w.tauMt.push_back({t, 0});
    }
    w.eckennah.assign(w.netz.knoten.size(), 0);
    // The second moments about y and z, in the order of phi = 0.
    w.I1 = b * h * h * h / 12;
    w.I2 = h * b * b * b / 12;
    w.fehlerWt = 0.0012;
    w.fehlerIw = 0.0003;
    w.fehlerTau = 0.004;
    w.spannungenGeschaetzt = true;
    return w;
}
