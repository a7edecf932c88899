Dot3x3: a square of nine pixels around the pointer.
dot x2-1,y2-1
dot x2,y2-1
dot x2+1,y2-1
dot x2-1,y2
dot x2,y2
dot x2+1,y2
dot x2-1,y2+1
dot x2,y2+1
dot x2+1,y2+1
<pre>      ...  ...  ...      </pre>
