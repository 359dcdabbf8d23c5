/*
 * Gives all callers one shared object, built on the first call.
 */
#include "EntryWindowPlaces.h"

EntryWindowPlaces& EntryPlaces()
{
    static EntryWindowPlaces places;
    return places;
}
