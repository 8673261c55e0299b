/*
 * Keeps the list of saved outputs and the bookkeeping shared by both saves. offer advances the
 * run-wide and per-save counters and passes the output to AddResult, which links a node only for a
 * file this object wrote that still exists. The two marker-order checks pass the head of the
 * matching segment list to the order rules.
 */
#include "engine/run/save_file.h"

#include "engine/run/global_state.h"
#include "engine/structure/marker_order.h"

#include <QFileInfo>

void freeResultList()
{
    // The cursor walks the list node by node and ends null, so no stale pointer is left in
    // g_state.
    g_state.resultCursor = g_state.resultHead;
    while (g_state.resultCursor) {
        ResultNode* next = g_state.resultCursor->next;
        delete g_state.resultCursor;
        g_state.resultCursor = next;
    }
    g_state.resultHead = nullptr;
    g_state.resultTail = nullptr;
}

SaveFile::SaveFile() : QObject(nullptr) {}

SaveFile::~SaveFile() = default;

void SaveFile::AddResult(ResultNode** head, ResultNode** tail, QString path, QString name,
                         int index, quint16 resultNo, quint16 plannedOutputs, quint16 status,
                         quint16 kind)
{
    // m_newHead and m_newNode tell afterwards whether this call started the list or extended it;
    // both stay null when nothing is recorded.
    m_newHead = nullptr;
    m_newNode = nullptr;
    m_lastNode = nullptr;
    if (*head) {
        m_lastNode = *tail;
        // A tail that has a successor is not the end of the list, so nothing is linked and no node
        // is created.
        if (m_lastNode->next)
            return;
    }
    // Only a file this save wrote is a result: a file of the same name left
    // by another input must not be reported as this input's output.
    if (!m_writtenPaths.contains(path) || !QFileInfo(path).exists())
        return;
    auto* node = new ResultNode;
    node->path = path;
    node->name = name;
    node->index = index;
    node->resultNo = resultNo;
    node->plannedOutputs = plannedOutputs;
    node->status = status;
    node->kind = kind;
    // The name is kept so that outputs of an input that changed while being read can be found and
    // wiped afterwards.
    g_state.producedFiles.append(name);
    if (*head) {
        m_newNode = node;
        m_lastNode->next = node;
    } else {
        m_newHead = node;
        *head = node;
    }
    *tail = node;
}

void SaveFile::offer(const QString& path, const QString& name)
{
    // Both counters advance even when AddResult records nothing, so recorded numbers can have
    // gaps: offering an unwritten path and then a written one records only the second, with
    // resultNo 2.
    ++g_state.resultIndex;
    ++m_resultCount;
    AddResult(&g_state.resultHead, &g_state.resultTail, path, name, g_state.resultIndex,
              quint16(m_resultCount), quint16(m_plannedOutputs), m_status, quint16(m_resultKind));
}

bool SaveFile::skipRequested() const
{
    return g_state.skipThis || g_state.skipAll;
}

unsigned int SaveFile::IsMarkerSequenceValid(int image)
{
    return IsSegmentOrderValid(g_state.segmentHead, image);
}

unsigned int SaveFile::IsEmbeddedMarkerSequenceValid()
{
    return IsEmbeddedSegmentOrderValid(g_state.embeddedSegmentHead);
}
