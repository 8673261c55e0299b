/*
 * Defines the single shared GlobalState and the start scale, and gives every field a starting
 * value. Scalars and pointers get theirs in the initializer list, and fixed arrays are byte-zeroed
 * in the body.
 */
#include "engine/run/global_state.h"

#include <cstring>

GlobalState g_state;
float g_startScale = 1.0f;

namespace {

template <typename T>
void zero(T& area)
{
    std::memset(&area, 0, sizeof area);
}

} // namespace

// dqtSearchPending starts at 1, the same value resetForNextImage restores; every other scalar
// starts at 0 and every pointer at null.
GlobalState::GlobalState()
    : useTempInput(0), thumbnailPass(0), invalidFileCount(0), resultIndex(0), fileFailed(0), inputBytesMissed(0),
      stopRequested(0), runActive(0),
      skipFirstImageOff(0), thumbnailFound(0), multiImageRecovery(0), embeddedScanActive(0),
      thumbnailsEnabled(0), thumbnailOnly(0),
      jpegSampleMode(0), heicSampleMode(0), applySampleToAll(0), referenceDlg(nullptr),
      overwriteThis(0), renameThis(0), overwriteFolder(0), skipThis(0), overwriteAll(0),
      renameAll(0), skipAll(0), folderCancel(0), folderRename(0), copyCounter(0),
      clickedButtonId(0), savedCount(0),
      uiScale(0.0f), langEnglish(0), langGerman(0), langFrench(0), langItalian(0),
      langSpanish(0), langChinese(0), langKorean(0), langJapanese(0), langHindi(0),
      langBrazil(0), langDutch(0), showAsDisabled(0),
      launchedMonitorDrive(0), launchedRepairVideo(0), launchedRecoverData(0),
      launchedRecoverPhoto(0), helpAddFiles(0), helpStart(0), helpRepair(0), helpPreview(0),
      helpAdvanced(0), resultsPageShown(0),
      actMonitorDrive(nullptr), actRecoverData(nullptr), actRepairVideo(nullptr),
      actRecoverPhoto(nullptr), moreToolsMenu(nullptr), toolbarStep(0.0f), toolbarInterval(0),
      heicValid(0), heicUnknownCount(0), heicFile(nullptr), heicOutFile(nullptr),
      inputFile(nullptr), inputFileSize(0), sourceFileSize(0),
      resultHead(nullptr), resultTail(nullptr), resultCursor(nullptr),
      segmentHead(nullptr), segmentTail(nullptr), segmentCursor(nullptr),
      embeddedSegmentHead(nullptr), embeddedSegmentTail(nullptr), embeddedSegmentCursor(nullptr),
      strayMarkerHead(nullptr), strayMarkerTail(nullptr), strayMarkerCursor(nullptr),
      dqtSearchPending(1), dqtTwoFilled(0), dqtThreeFilled(0), dqtLength(0),
      dqtSegmentCount(0), dqtIndex(0),
      dhtReplacementSize(0), dhtSegmentCount(0),
      thirdComponentTable(0), scanStartOffset(0), outputScanOffset(0)
{
    workFolder = QString();
    // Arrays stay out of the initializer list and are cleared here; memset suits them because they
    // hold only integers.
    zero(heicLayoutFlags);
    zero(dqtSignature);
    zero(dqtReplacement1);
    zero(dqtReplacement2);
    zero(dqtReplacement3);
    zero(dhtTableOffset);
    zero(dhtTableHeader);
    zero(dhtReplacement);
}

// The defaulted destructor releases the strings, list and icons; raw list pointers and FILE
// handles are left as they are.
GlobalState::~GlobalState() = default;
