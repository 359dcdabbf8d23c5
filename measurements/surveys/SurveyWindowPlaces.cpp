/*
 * Holds the program's single set of places, created empty on first use.
 */
#include "SurveyWindowPlaces.h"

SurveyWindowPlaces& SurveyPlaces()
{
    static SurveyWindowPlaces places;
    return places;
}
