/*
 * Holds the one shared connection object and swaps the offered game and its tip source in and out.
 */
#include "output/druckverbindung.h"

namespace output {

DruckVerbindung& DruckVerbindung::verbindung()
{
    static DruckVerbindung v;
    return v;
}

void DruckVerbindung::anbieten(int spielArt, TippQuelle tipps)
{
    spielArt_ = spielArt;
    quelle_ = std::move(tipps);
}

void DruckVerbindung::zurueckziehen()
{
    spielArt_ = 0;
    quelle_ = {};
}

} // namespace output
