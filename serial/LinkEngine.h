// SPDX-License-Identifier: MIT
#pragma once
// CLinkEngine: the keypad link as the desktop window and kdctl both drive
// it. It owns the serial port, the link state and the receive dispatcher,
// and runs the connect handshake, "Clear", "Unusual", the upload (whose
// worker has a thread of its own) and the exchange that learns an IR code.
//
// The engine lives in its caller's thread (the GUI thread in the window,
// the main thread in kdctl) and needs that thread's event loop. It never
// shows a widget: questions and messages go through the message seam,
// everything else is reported by signals, which the "Clearing" and
// "Uploading" dialogs and the status texts of the window only display.
//
// Every timing has the product's default and a setter, so that tests can
// run the same code with short waits. The timers keep their own intervals.

#include "model/Project.h"
#include "protocol/FrameAssembler.h"
#include "protocol/UploadPlan.h"
#include "serial/LinkState.h"
#include "serial/PortDiscovery.h"
#include "serial/RsCom.h"
#include "serial/UploadResult.h"
#include "serial/UploadSync.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class CUploadWorker;
class QThread;

constexpr int kConnectTimeoutMs = 1000;    // the handshake's reply must come within this
constexpr int kClearTickMs = 1000;         // "Clear": one step of the "Clearing" dialog's bar
constexpr int kClearTickLimit = 20;        // its bar runs 0..20
constexpr int kUploadClearTickMs = 3000;   // the clear before an upload: one progress step
constexpr int kUploadClearTicks = 6;       // after this many ticks the upload sends anyway
constexpr int kLearnButtonDelayMs = 8000;  // "Learn" stays disabled this long

class CLinkEngine : public QObject
{
    Q_OBJECT

public:
    enum class ConnectOutcome {
        Confirmed,      // the reply held "CONE": "Connect SUCCESS"
        AnsweredOther,  // a reply without "CONE": the port stays open
        TimedOut,       // no reply in time: the port is closed
        PortLost,       // the port was lost before a reply came (PortLost told it)
    };
    // The three status texts of the window.
    enum class Status { ConnectSuccess, UsbUnconnect, WaitConnect };

    explicit CLinkEngine(QObject* parent = nullptr);
    ~CLinkEngine() override;

    CRsCom& Com() { return m_com; }
    CPortDiscovery& Discovery() { return m_discovery; }
    int LinkState() const { return m_sync->linkState.load(); }
    // The keypad answered the handshake with "CONE" and the port is open.
    bool IsConnected() const { return m_bConnected; }
    Status ConnectionStatus() const;
    // The "USB" menu item's check mark.
    bool IsUsbChecked() const { return m_bUsbChecked; }
    bool IsUploading() const { return m_pUploadThread != nullptr; }
    // Whether "Upload" would start now: connected on an open port, with
    // the link idle and no upload's worker still running.
    bool CanStartUpload() const;
    bool IsLearning() const { return m_bCollectFrame; }
    // Replies holding "CLRE" counted since the last clear frame.
    int ClearReplies() const { return m_nClearReplies; }

    // Opens the first keypad port that opens and sends the handshake; the
    // outcome follows as ConnectFinished. False when no port opened. A
    // running upload stops first, and has ended (UploadFinished) before
    // the port is opened.
    bool ConnectUsb();
    // Closes the port; the status falls back to "Wait Connect" or
    // "USB unconnect!". Neither the link state nor a running handshake
    // time-out is touched, except that a running upload (one finishing
    // after its Cancel, or when the window closes) stops at once, and its
    // end returns the state to idle.
    void Disconnect();
    // The device of the open port has gone from the system: the port is
    // dropped as when it fails (PortLost; a running upload ends with one
    // message). Nothing happens when the port is closed.
    void OnPortRemoved();

    // "Clear": asks, sends the clear frame and counts the replies;
    // ClearProgress and ClearFinished drive the "Clearing" dialog. A clear
    // without its second reply returns the link to idle as the dialog
    // closes. Refused while an upload's worker runs, also after its Cancel.
    bool ClearDevice();
    // "Upload": asks, clears the keypad and starts the worker on a copy of
    // the project. `eventRows` is the event list's row count for the
    // progress range (the project's event count when negative).
    bool StartUpload(const CProject& project, int eventRows = -1);
    // Cancel of the "Uploading" dialog: the worker stops before its next event.
    void CancelUpload();
    // "Unusual": asks and sends the frame; nothing is expected back.
    // Success is reported only when the whole frame was written.
    // Refused ("send data ing") while an upload's worker runs, also after
    // its Cancel until it has ended, so that no frame interleaves with its.
    bool SendUnusual();
    // "Learn" of the IR editor: collects the next frame the keypad sends and
    // reports its code as LearnedCode. Refused as "Unusual" is while an
    // upload's worker runs.
    bool StartLearn();
    // The IR editor closed.
    void StopLearn();

    // The receive dispatcher: every burst of the port comes here.
    void OnReceive(const QByteArray& burst);

    void SetConnectTimeoutMs(int ms) { m_connectTimeout.setInterval(ms); }
    void SetClearTickMs(int ms) { m_clearTick.setInterval(ms); }
    void SetUploadClearTickMs(int ms) { m_uploadClearTick.setInterval(ms); }
    int ClearTickMs() const { return m_clearTick.interval(); }
    int UploadClearTickMs() const { return m_uploadClearTick.interval(); }
    void SetSetupReplyWaitMs(int ms) { m_nSetupReplyWaitMs = ms; }
    int SetupReplyWaitMs() const { return m_nSetupReplyWaitMs; }
    void SetEventReplyWaitMs(int ms) { m_nEventReplyWaitMs = ms; }
    void SetLearnButtonDelayMs(int ms) { m_nLearnButtonDelayMs = ms; }
    int LearnButtonDelayMs() const { return m_nLearnButtonDelayMs; }

signals:
    void StatusChanged();
    void ConnectFinished(CLinkEngine::ConnectOutcome outcome);
    // The "Clearing" dialog: its bar (0..20), and its closing; `confirmed`
    // when the keypad answered the clear twice.
    void ClearProgress(int position);
    void ClearFinished(bool confirmed);
    // The "Uploading" dialog: its range, its position, and its closing.
    void UploadStarted(int range);
    void UploadProgress(int position);
    void UploadFrameUnanswered(int index, const QByteArray& word);
    void UploadFinished(const CUploadResult& result);
    // 198 lower-case hexadecimal digits.
    void LearnedCode(const QByteArray& hex);
    // A complete frame came while learning but holds no usable code.
    void LearnFrameIgnored(const QString& reason);
    void PortLost(const QString& port, const QString& reason);

private:
    // Connected on a port that is still open.
    bool PortReady() const { return m_bConnected && m_com.IsOpen(); }
    void SetLinkState(int state);
    void OnConnectReply(const QByteArray& burst);
    void OnConnectTimeout();
    void OnClearReply(const QByteArray& burst);
    void OnClearTick();
    void OnUploadClearTick();
    void OnLearnedFrame(const QByteArray& frame);
    void OnPortLost(const QString& reason);
    // Says "send data ing" and returns true while an upload's worker runs.
    bool RefusedWhileUploading();
    // Stops a running upload: the worker ends after the frame it is
    // writing, and UploadFinished has reported it as cancelled when this
    // returns.
    void StopUpload();
    void WakeWorkerToStop();
    void OnUploadFinished(CUploadResult result);
    void OnUploadMessage(const QString& text);
    void ClosePort();

    CRsCom m_com;
    CPortDiscovery m_discovery;
    // Shared with the upload worker; see CUploadSync for its lifetime.
    const std::shared_ptr<CUploadSync> m_sync = std::make_shared<CUploadSync>();

    // How the open port was chosen: an answer to the handshake on a port
    // that the USB search found checks the "USB" menu item.
    enum class ConnectionKind { None, UsbSearch };
    ConnectionKind m_connKind = ConnectionKind::None;
    bool m_bConnected = false;
    bool m_bUsbChecked = false;

    // Fires once when the handshake got no reply in time: the port closes.
    QTimer m_connectTimeout;

    int m_nClearReplies = 0;
    // "Clear": moves the "Clearing" dialog's bar and closes it.
    QTimer m_clearTick;
    int m_nClearTicks = 0;
    bool m_bClearDialogDone = false;

    // The clear before an upload: progress steps, and its end when the
    // keypad does not answer the clear twice.
    QTimer m_uploadClearTick;
    int m_nUploadClearTicks = 0;
    bool m_bClearConfirmed = false;

    QThread* m_pUploadThread = nullptr;
    CUploadWorker* m_pUploadWorker = nullptr;
    QElapsedTimer m_uploadClock;
    int m_nSetupReplyWaitMs = kSetupReplyWaitMs;
    int m_nEventReplyWaitMs = kEventReplyWaitMs;

    bool m_bCollectFrame = false;
    CFrameAssembler m_assembler;
    int m_nLearnButtonDelayMs = kLearnButtonDelayMs;
};

// The part of a reply that is looked at: its first 20 bytes, ending early
// at a zero byte.
QByteArray ReplyText(const QByteArray& burst);
