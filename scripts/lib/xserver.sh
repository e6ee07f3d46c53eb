# A private X server with a window manager, for screenshots and tests:
# start_x_server sets DISPLAY and arranges for both to stop when the
# calling shell exits.

start_x_server() {
  local display_number
  for display_number in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ] || break
  done
  Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  UMR_XVFB_PID=$!
  export DISPLAY=":$display_number"
  local waited
  for waited in $(seq 1 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  openbox --sm-disable >/dev/null 2>&1 &
  UMR_WM_PID=$!
  for waited in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  trap 'kill $UMR_WM_PID $UMR_XVFB_PID 2>/dev/null || true' EXIT
}
