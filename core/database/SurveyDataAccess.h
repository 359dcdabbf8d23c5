#pragma once
// Whole surveys between the observation data file and a SurveyRecord, and the survey list.

#include "SurveyRecords.h"

#include <cstdint>

// Operations of LoadSaveSurvey.
enum SurveyOp : int { LoadSurveyOp = 0, SaveSurveyOp = 1, DeleteSurveyOp = 3 };

// Every operation first sets survey.Kind and the tables of the kind (a kind other than 1 or 2
// shows "エラー(TableOpen)" and does nothing else).
//
// Op 0 loads the survey of key id (its defaults under key id when the file has no such survey)
// and answers true only when the survey was found. Without a file the survey stays as it was.
// Op 1 saves survey as the survey of key id (a new one when id has no row, e.g. -1), rewriting
// every child row; the keys in memory become those of the file and Modified is cleared. The
// save is one transaction: on any failure nothing in the file changes, the survey (its keys
// and Modified flag included) and id stay as they were, and the user is told in a box.
// Op 3 asks "データを削除しますか。" and on Yes deletes the survey with every row that belongs
// to it, in one transaction; the survey's key and id become -1 whatever the answer.
// On return id holds survey.Head.観測ID, except after a failed save. Only a successful load
// answers true.
bool LoadSaveSurvey(int32_t kind, int32_t op, int32_t& id, SurveyRecord& survey);

// The saving part of op 1, answering whether the survey was stored.
bool SaveSurvey(int32_t kind, int32_t& id, SurveyRecord& survey);

// Fills heads with the Head rows of the kind in ascending 観測ID (entries 1 to n) and answers
// n; an empty list and 0 without a file or without rows. option is not used.
int32_t ListSurveyHeads(int32_t kind, EntryList<SurveyHead>& heads, int32_t option = 0);
